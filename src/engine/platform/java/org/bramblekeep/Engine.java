package org.bramblekeep;

/** The Java end of the engine's link. */
public final class Engine {
  /** The activity that answers the game's queries. The app sets it before the game starts. */
  public static Object currentActivity;

  /** Queues a message for a scene object. Any thread may call this; the text may be null. */
  public static native void sendMessage(String object, String method, String text);

  private Engine() {}
}

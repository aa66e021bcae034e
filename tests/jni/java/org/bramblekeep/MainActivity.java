package org.bramblekeep;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** An activity that writes down what the game asks of it. */
public final class MainActivity {
  private static final List<String> calls = new ArrayList<>();

  private static void note(String method, Object... arguments) {
    calls.add(method + Arrays.toString(arguments));
  }

  public static void becomeCurrent() { Engine.currentActivity = new MainActivity(); }

  public static void resign() { Engine.currentActivity = null; }

  /** Sends the calls so far to the scene object "Listener". */
  public static void report() {
    Engine.sendMessage("Listener", "report", String.join(" ", calls));
    calls.clear();
  }

  public static void sendNothing() { Engine.sendMessage("Listener", "nothing", null); }

  public static void fail() { throw new IllegalStateException("没有广告"); }

  public int getGGtype() { return 2; }

  public int getLanguageType() { return 1; }

  /** The answer comes from another thread, as an advert network's does. */
  public static void showVideo() throws InterruptedException {
    note("showVideo");
    Thread network = new Thread(() -> Engine.sendMessage("ADManager", "onVideoComplete", null));
    network.start();
    network.join();
  }

  public static void onEvent(String name) { note("onEvent", name); }
  public static void showInsert() { note("showInsert"); }
  public static void showInsertId(String id) { note("showInsertId", id); }
  public static void showInsertSzie(int size) { note("showInsertSzie", size); }
  public static void FullScreenVideo() { note("FullScreenVideo"); }
  public static void showNative(int x, int y, int size) { note("showNative", x, y, size); }
  public static void showSmallNative(int placement) { note("showSmallNative", placement); }
  public static void hideNative() { note("hideNative"); }
  public static void hideSmallNative() { note("hideSmallNative"); }
  public static void showNativeBanner() { note("showNativeBanner"); }
  public static void showNativeImage_self() { note("showNativeImage_self"); }
  public static void showNativeImage_selfId(String id) { note("showNativeImage_selfId", id); }
  public static void nativeImageBtnClicked_self() { note("nativeImageBtnClicked_self"); }
  public static void androidToast(String text) { note("androidToast", text); }
  public static void yszc() { note("yszc"); }
  public static void more() { note("more"); }
  public static void slts(int age, String content) { note("slts", age, content); }
  public static void exitGame() { note("exitGame"); }
  public static void enterVivoGameCenter() { note("enterVivoGameCenter"); }
}

/*
 * Links the engine to a running Java machine through JNI. Outgoing calls each open a JavaCall,
 * which frames their local references and throws HostError for a Java exception. Incoming ones
 * reach SendMessage, which JniHost registers as a native method and which posts to the one link
 * named by receiver, under receiverMutex. The queue in HostLink then carries them to the thread
 * that delivers.
 */
#include "engine/platform/jni_host.h"

#include <algorithm>

#include <fmt/core.h>
#include <jni.h>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr const char* kEngineClass = "org/bramblekeep/Engine";

// Java's threads go on sending after the link has gone.
std::mutex receiverMutex;
// Set last in JniHost's constructor and cleared in its destructor; while it is null, messages are
// dropped.
HostLink* receiver = nullptr;

// Texts cross as UTF-16: what JNI calls UTF-8 is not, for characters beyond the first 65,536.
std::optional<std::string> FromJava(JNIEnv& java, jstring text) {
  if (!text) return std::nullopt;
  // The length counts UTF-16 units, so a character beyond the first 65,536 takes two.
  std::u16string units(java.GetStringLength(text), u'\0');
  java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return FromUtf16(units);
}

void JNICALL SendMessage(JNIEnv* java, jclass, jstring object, jstring method, jstring text) {
  HostMessage message{FromJava(*java, object).value_or(""), FromJava(*java, method).value_or(""),
                      FromJava(*java, text)};
  // Held through Post, so the link cannot be destroyed in the middle of it. The texts are
  // converted before, outside the lock.
  const std::scoped_lock lock(receiverMutex);
  if (receiver) receiver->Post(std::move(message));
}

/// One call into Java. It releases every reference made during it, and turns Java's exceptions into ours.
class JavaCall {
 public:
  JavaCall(JNIEnv& java, std::string_view name) : java(java), name(name) {
    constexpr int kReferences = 16;
    java.PushLocalFrame(kReferences);
    Check();
  }
  JavaCall(const JavaCall&) = delete;
  JavaCall& operator=(const JavaCall&) = delete;
  // Frees the local references made since the constructor pushed the frame, also when a HostError
  // unwinds.
  ~JavaCall() { java.PopLocalFrame(nullptr); }

  void Check() const {
    if (!java.ExceptionCheck()) return;
    jthrowable exception = java.ExceptionOccurred();
    // Cleared first, because JNI allows hardly any call while an exception is pending, and the
    // lookups below are such calls.
    java.ExceptionClear();
    jmethodID describe = java.GetMethodID(java.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    auto* description = static_cast<jstring>(java.CallObjectMethod(exception, describe));
    // toString may throw as well; that exception must not stay pending either.
    if (java.ExceptionCheck()) java.ExceptionClear();
    throw HostError(fmt::format("{}: {}", name, FromJava(java, description).value_or("an exception")));
  }

  // The JNI call in the argument has run by the time Check looks, so a failed result is never
  // passed on to the next call.
  template <class T>
  T Checked(T result) const {
    Check();
    return result;
  }

  jvalue ToJava(const HostArgument& argument) const {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    const auto* text = std::get_if<std::string>(&argument);
    // What is neither an int nor a string is the null string, which Java gets as null.
    if (!text) return {.l = nullptr};
    const auto units = ToUtf16(*text);
    return {
        .l = Checked(java.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())))};
  }

  JNIEnv& java;
  // An own copy, since JNI wants names that end in a zero, which a string_view does not promise.
  const std::string name;
};

class JniHost final : public HostLink {
 public:
  explicit JniHost(JNIEnv& java) : java(java) {
    const JavaCall call(java, "sendMessage");
    // JNINativeMethod may ask for pointers to mutable text, hence these local copies.
    std::string name = call.name;
    std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(&SendMessage)};
    call.Checked(java.RegisterNatives(call.Checked(java.FindClass(kEngineClass)), &method, 1));
    const std::scoped_lock lock(receiverMutex);
    // Comes after everything that can throw: a constructor that fails runs no destructor, and
    // receiver would be left pointing at a dead object.
    receiver = this;
  }

  ~JniHost() override {
    const std::scoped_lock lock(receiverMutex);
    receiver = nullptr;
  }

  bool IsPresent() const override { return true; }

  void CallStatic(std::string_view className, std::string_view method,
                  const std::vector<HostArgument>& arguments) override {
    const JavaCall call(java, method);
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments) {
      // Java picks the overload by this text: an int and a string give "(ILjava/lang/String;)V". A
      // null counts as a string.
      signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
      values.push_back(call.ToJava(argument));
    }
    signature += ")V";
    std::string path(className);
    // FindClass wants slashes: "a.b.C" becomes "a/b/C".
    std::ranges::replace(path, '.', '/');
    jclass type = call.Checked(java.FindClass(path.c_str()));
    java.CallStaticVoidMethodA(type, call.Checked(java.GetStaticMethodID(type, call.name.c_str(), signature.c_str())),
                               values.data());
    // A void call has no result to hand to Checked, so its exception is looked for here.
    call.Check();
  }

  int QueryActivity(std::string_view method) override {
    const JavaCall call(java, method);
    jclass type = call.Checked(java.FindClass(kEngineClass));
    jobject activity = java.GetStaticObjectField(
        type, call.Checked(java.GetStaticFieldID(type, "currentActivity", "Ljava/lang/Object;")));
    if (!activity) throw HostError(call.name + ": there is no current activity");
    // The field is declared as a plain Object, so the method is looked up in the activity's own
    // class.
    jmethodID query = call.Checked(java.GetMethodID(java.GetObjectClass(activity), call.name.c_str(), "()I"));
    return call.Checked(java.CallIntMethod(activity, query));
  }

 private:
  JNIEnv& java;
};

}  // namespace

std::unique_ptr<HostLink> MakeJniHost(void* javaMachine) {
  void* java = nullptr;
  // Succeeds only on a thread that is attached already. The environment it gives belongs to that
  // thread, which binds the link to it.
  if (static_cast<JavaVM*>(javaMachine)->GetEnv(&java, JNI_VERSION_1_6) != JNI_OK) {
    throw HostError("the game's thread is not attached to the Java machine");
  }
  return std::make_unique<JniHost>(*static_cast<JNIEnv*>(java));
}

}  // namespace engine

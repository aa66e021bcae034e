#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace engine {

/// Something that handles can point to: a node or a component.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive = false; }

  /// A flag that outlives the object and turns false when it is destroyed.
  std::shared_ptr<const bool> Lifeline() const { return alive; }

 protected:
  void MarkDestroyed() { *alive = false; }

 private:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that may outlive its target and then tests as empty. It converts to and from a plain pointer;
/// use plain pointers within a call and handles for whatever is kept longer.
/// Going through an empty handle throws, which ends the running callback and is reported as a fault.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : target(object), alive(object ? object->Lifeline() : nullptr) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return alive && *alive ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowEmptyHandle(typeid(T*));
    return object;
  }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace engine

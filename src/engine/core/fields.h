// A record or component lists its fields once, in `static void Describe(engine::Fields<T>& fields)`.
// That one list serves the save files, the configuration tables and the templates:
//
//   void Spring::Describe(engine::Fields<Spring>& fields) {
//     fields.Add("water", &Spring::water).Add("refillSeconds", &Spring::refillSeconds);
//     fields.Method("Drain", &Spring::Drain);
//   }
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/codec.h"

namespace engine {

/// The fields and named methods of one type, with the type erased.
struct Description {
  struct Field {
    std::string_view name;
    std::function<void(void* object, const Value&, const ReadContext&)> read;
    std::function<void(const void* object, JsonWriter&)> write;
  };
  struct Method {
    std::string_view name;
    std::function<void(void* object, const Value& argument)> call;
  };

  /// Sets the members that `value` names, in the order written; the others keep their values.
  /// A member that the type does not declare is an error.
  void Read(void* object, const Value& value, const ReadContext& context) const;
  void Write(const void* object, JsonWriter& writer) const;
  const Field* FindField(std::string_view name) const;
  const Method* FindMethod(std::string_view name) const;
  [[noreturn]] void FailUnknownField(std::string_view name, const Value& value) const;

  std::vector<Field> fields;
  std::vector<Method> methods;
};

template <class T>
const Description& DescriptionOf();

template <class T>
class Fields {
 public:
  explicit Fields(Description& description) : description(description) {}

  /// Takes over the fields and methods of a base class.
  template <class Base>
  Fields& Extends() {
    for (const auto& field : DescriptionOf<Base>().fields) {
      auto& added = description.fields.emplace_back(field);
      added.read = [&field](void* object, const Value& value, const ReadContext& context) {
        field.read(static_cast<Base*>(static_cast<T*>(object)), value, context);
      };
      if (!field.write) continue;
      added.write = [&field](const void* object, JsonWriter& writer) {
        field.write(static_cast<const Base*>(static_cast<const T*>(object)), writer);
      };
    }
    for (const auto& method : DescriptionOf<Base>().methods) {
      description.methods.push_back({method.name, [&method](void* object, const Value& argument) {
                                       method.call(static_cast<Base*>(static_cast<T*>(object)), argument);
                                     }});
    }
    return *this;
  }

  /// A data member. Its type must be complete here, so include the headers of handles' targets.
  template <class M, class Owner>
  requires(!std::is_function_v<M>) Fields& Add(std::string_view name, M Owner::*member) {
    auto& field = description.fields.emplace_back();
    field.name = name;
    field.read = [member](void* object, const Value& value, const ReadContext& context) {
      Codec<M>::Read(value, static_cast<T*>(object)->*member, context);
    };
    if constexpr (Writable<M>) {
      field.write = [member](const void* object, JsonWriter& writer) {
        Codec<M>::Write(writer, static_cast<const T*>(object)->*member);
      };
    }
    return *this;
  }

  /// A value that is set through a method. It is read from content, never saved.
  template <class M, class Owner>
  Fields& Add(std::string_view name, void (Owner::*setter)(M)) {
    auto& field = description.fields.emplace_back();
    field.name = name;
    field.read = [setter](void* object, const Value& value, const ReadContext& context) {
      (static_cast<T*>(object)->*setter)(Read<std::remove_cvref_t<M>>(value, context));
    };
    return *this;
  }

  /// A method that buttons, animation events and messages may call by name.
  template <class Result, class Owner>
  Fields& Method(std::string_view name, Result (Owner::*method)()) {
    description.methods.push_back(
        {name, [method](void* object, const Value&) { (static_cast<T*>(object)->*method)(); }});
    return *this;
  }

  /// The same with one argument: a number, flag, enum or text.
  template <class Result, class Owner, class A>
  Fields& Method(std::string_view name, Result (Owner::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    description.methods.push_back({name, [method](void* object, const Value& argument) {
                                     (static_cast<T*>(object)->*method)(Read<Stored>(argument));
                                   }});
    return *this;
  }

 private:
  Description& description;
};

template <class T>
concept Described = requires(Fields<T>& fields) {
  T::Describe(fields);
};

template <class T>
const Description& DescriptionOf() {
  static const Description description = [] {
    Description made;
    if constexpr (Described<T>) {
      Fields<T> fields(made);
      T::Describe(fields);
    }
    return made;
  }();
  return description;
}

template <Described T>
struct Codec<T> {
  static void Read(const Value& value, T& out, const ReadContext& context) {
    DescriptionOf<T>().Read(&out, value, context);
  }
  static void Write(JsonWriter& writer, const T& record) { DescriptionOf<T>().Write(&record, writer); }
};

}  // namespace engine

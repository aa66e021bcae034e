/*
 * Says which content fields fill a part, and how a part's style is laid over that of its group.
 * The assembler calls `With` at each level and hands the result down, so a value set on an outer
 * group reaches the innermost part unless something between replaces it.
 */
#include "engine/render/model/part.h"

namespace engine::model {

Style Style::With(const Style& inner) const {
  Style style = *this;
  // A part with a colour of its own does not take the group's back and belly.
  if (!inner.color.IsNull()) style.top = style.belly = {};
  for (const auto member : {&Style::color, &Style::top, &Style::belly, &Style::bone}) {
    if (!(inner.*member).IsNull()) style.*member = inner.*member;
  }
  for (const auto member : {&Style::glow, &Style::vary, &Style::rough}) {
    // Tests whether a value is present, not its size, so a `glow` of 0 switches off the group's
    // glow.
    if (inner.*member) style.*member = inner.*member;
  }
  if (inner.sides) style.sides = inner.sides;
  for (const auto& [name, replacement] : inner.recolor) {
    // A replacement can itself be renamed from outside: "leaf" to "moss" within, and "moss" to
    // "red" without, makes "leaf" red. The search uses the outer map alone, so one map can swap
    // two names without the entries feeding each other.
    const auto outer = replacement.IsString() ? recolor.find(replacement.AsString()) : recolor.end();
    style.recolor[name] = outer == recolor.end() ? replacement : outer->second;
  }
  return style;
}

void Repeat::Describe(Fields<Repeat>& fields) {
  fields.Add("count", &Repeat::count)
      .Add("move", &Repeat::move)
      .Add("turn", &Repeat::turn)
      .Add("scale", &Repeat::scale);
}

void Jitter::Describe(Fields<Jitter>& fields) {
  fields.Add("at", &Jitter::at).Add("turn", &Jitter::turn).Add("scale", &Jitter::scale);
}

// The members inherited from `Style` are listed here too, as `Style` has no `Describe` of its own.
void Part::Describe(Fields<Part>& fields) {
  fields.Add("box", &Part::box).Add("ball", &Part::ball).Add("cylinder", &Part::cylinder).Add("cone", &Part::cone);
  fields.Add("lathe", &Part::lathe).Add("limb", &Part::limb).Add("extrude", &Part::extrude);
  fields.Add("sheet", &Part::sheet).Add("ring", &Part::ring);
  fields.Add("parts", &Part::parts).Add("model", &Part::model).Add("with", &Part::with);

  fields.Add("taper", &Part::taper).Add("bevel", &Part::bevel).Add("depth", &Part::depth).Add("flat", &Part::flat);
  fields.Add("arc", &Part::arc).Add("round", &Part::round).Add("rings", &Part::rings).Add("open", &Part::open);
  fields.Add("sides", &Part::sides).Add("rough", &Part::rough);

  fields.Add("color", &Part::color).Add("top", &Part::top).Add("belly", &Part::belly).Add("bands", &Part::bands);
  fields.Add("stripes", &Part::stripes).Add("recolor", &Part::recolor);
  fields.Add("glow", &Part::glow).Add("vary", &Part::vary).Add("bone", &Part::bone);

  fields.Add("at", &Part::at).Add("turn", &Part::turn).Add("scale", &Part::scale).Add("repeat", &Part::repeat);
  fields.Add("around", &Part::around).Add("copies", &Part::copies).Add("jitter", &Part::jitter);
  fields.Add("mirror", &Part::mirror).Add("seed", &Part::seed).Add("when", &Part::when).Add("only", &Part::only);
}

}  // namespace engine::model

/*
 * Lists every member of the style under its C++ name, in the groups in which the struct declares
 * them. `ParticleEmitter::Describe` takes over this same list by extending it.
 */
#include "engine/particles/emitter_style.h"

namespace engine {

void EmitterStyle::Describe(Fields<EmitterStyle>& fields) {
  using S = EmitterStyle;
  // `burst` is a count thrown at the start of each pass, while an entry of `bursts` pairs a moment
  // with a count: {0.5, 20} throws 20 half a second in.
  fields.Add("duration", &S::duration).Add("loop", &S::loop).Add("delay", &S::delay).Add("burst", &S::burst);
  fields.Add("bursts", &S::bursts).Add("rate", &S::rate).Add("life", &S::life);

  fields.Add("direction", &S::direction)
      .Add("upright", &S::upright)
      .Add("spread", &S::spread)
      .Add("radius", &S::radius);
  fields.Add("ring", &S::ring).Add("speed", &S::speed).Add("gravity", &S::gravity).Add("drag", &S::drag);
  fields.Add("swirl", &S::swirl).Add("local", &S::local);

  fields.Add("sprite", &S::sprite).Add("additive", &S::additive).Add("facing", &S::facing).Add("stretch", &S::stretch);
  fields.Add("spin", &S::spin)
      .Add("size", &S::size)
      .Add("startSize", &S::startSize)
      .Add("sizeOverLife", &S::sizeOverLife);
  fields.Add("colors", &S::colors).Add("colorOverLife", &S::colorOverLife).Add("alphaOverLife", &S::alphaOverLife);

  fields.Add("collide", &S::collide)
      .Add("collisionRadius", &S::collisionRadius)
      .Add("dieOnCollision", &S::dieOnCollision);
}

}  // namespace engine

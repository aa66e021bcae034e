/*
 * Simulates one emitter's particles and turns them into quads. `Play` enlists the emitter with the
 * `ParticleSystem`, whose calls to `Advance` then age, emit, move and collide the particles in
 * that order. Particles live in the space that `Frame` maps to the world, and `Nozzle` gives the
 * emitter's place in that same space, so the two must agree on `local`. `AppendQuads` changes
 * nothing and applies `Frame` as it draws.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

// Births beyond this are dropped rather than put off, since `Emit` counts them as paid either way.
constexpr std::size_t kMaxParticles = 500;

// Spreads the colors evenly over a life: with three of them, a share of 0.75 gives place 1.5,
// halfway from the second to the third. At a share of 1 the index is the last one, so its
// neighbour is held to the last as well.
Color ColorAlong(const std::vector<Color>& colors, float share) {
  if (colors.empty()) return kWhite;
  const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

}  // namespace

void ParticleEmitter::OnEnable() { Play(); }

void ParticleEmitter::Play() {
  auto& system = World::Current().Get<ParticleSystem>();
  // The system drops emitters that have finished, so each start has to enlist again.
  system.Add(*this);
  random = Random(system.NextSeed());
  emitting = true;
  // The pass clock starts below zero, and nothing is emitted until it reaches zero. Particles
  // still alive from an earlier start are kept.
  passSeconds = -delay;
  owedParticles = 0;
}

Transform ParticleEmitter::Frame() const {
  if (!local) return {};
  return {GetNode().Position(), upright ? kNoRotation : GetNode().Rotation(), Vec3(GetNode().WorldScale().x)};
}

// The node's scale enters once: here for particles in the world, through `Frame` for local ones.
Transform ParticleEmitter::Nozzle() const {
  const Quat aim = LookRotation(direction);
  if (local) return {kZero, aim};
  return {GetNode().Position(), upright ? aim : GetNode().Rotation() * aim, Vec3(GetNode().WorldScale().x)};
}

void ParticleEmitter::Advance(float seconds) {
  if (seconds <= 0) return;
  // Ageing comes before emitting, so newborns start at age 0, though they already move in this
  // step.
  std::erase_if(particles, [seconds](Particle& particle) { return (particle.age += seconds) >= particle.life; });
  if (emitting) Emit(seconds);

  const Transform nozzle = Nozzle();
  // Gravity pulls down in the world, so the frame's rotation is undone to express it in the
  // particles' space.
  const Vec3 fall = glm::conjugate(Frame().rotation) * kDown * (gravity * seconds);
  // Exponential decay makes drag independent of the frame rate: two steps of half a second keep as
  // much speed as one of a whole second.
  const float kept = std::exp(-drag * seconds);
  // Swirl turns both velocity and place about the nozzle's forward axis, by `swirl` degrees a
  // second.
  const Quat whirl = AngleAxis(swirl * seconds, nozzle.rotation * kForward);
  for (Particle& particle : particles) {
    particle.velocity = whirl * ((particle.velocity + fall) * kept);
    particle.position = nozzle.position + whirl * (particle.position - nozzle.position) + particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  if (collide.bits != 0) Collide(seconds);
}

void ParticleEmitter::Emit(float seconds) {
  const float from = passSeconds;
  passSeconds += seconds;
  // The span includes its start but not its end, so a moment on the border of two steps fires
  // once.
  const auto passes = [&](float moment) { return from <= moment && moment < passSeconds; };
  // Only the part of the step between 0 and `duration` earns particles: at rate 10 and duration 1,
  // a step from 0.9 to 1.1 earns one. The fraction left below one particle carries over to the
  // next step, so low rates work at any frame rate.
  owedParticles += rate * std::max(0.0F, std::min(passSeconds, duration) - std::max(from, 0.0F));
  if (passes(0)) owedParticles += static_cast<float>(burst);
  for (const Vec2& later : bursts) owedParticles += passes(later.x) ? later.y : 0;

  const Transform nozzle = Nozzle();
  for (; owedParticles >= 1; --owedParticles) {
    if (particles.size() < kMaxParticles) particles.push_back(MakeParticle(nozzle));
  }
  if (passSeconds >= duration) {
    emitting = loop;
    // A looping pass begins again at zero, not at `-delay`, so the delay holds only for the first
    // pass after `Play`.
    passSeconds = 0;
  }
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle(const Transform& nozzle) {
  const auto draw = [this](Range range) { return random.Float(range.x, range.y); };
  const float around = random.Float(0, 2 * kPi);
  const Vec3 outwards(std::cos(around), std::sin(around), 0);
  // Even over the cone's cap; a ring's particles all lean alike.
  const float widest = std::cos(spread * kDegToRad);
  // `along` is the cosine of the angle to the forward axis, and the root below is its sine. A
  // spread of 25 degrees allows cosines from about 0.906 to 1.
  const float along = ring ? widest : random.Float(widest, 1);
  const Vec3 heading = kForward * along + outwards * std::sqrt(std::max(0.0F, 1 - along * along));
  const Vec3 offset = (ring ? outwards : random.InsideUnitSphere()) * radius;

  Particle particle;
  particle.position = nozzle.position + nozzle.rotation * offset * nozzle.scale;
  particle.velocity = nozzle.rotation * heading * draw(speed) * nozzle.scale;
  if (!colors.empty()) particle.color = colors[random.Int(0, static_cast<int>(colors.size()))];
  particle.size = draw(size) * startSize * nozzle.scale.x;
  particle.spin = draw(spin);
  // Without spin the sprites all stand straight; with it each starts at an angle of its own.
  particle.angle = spin == Range(0) ? 0 : random.Float(0, 360);
  particle.life = draw(life);
  return particle;
}

// Gathers the touched nodes first and calls the components afterwards, because a callback may
// disable this emitter, and `OnDisable` clears the very particles the first loop walks. A node is
// reported once per step, however many particles hit it.
void ParticleEmitter::Collide(float seconds) {
  const Mat4 toWorld = Frame().Matrix();
  std::vector<Handle<Node>> touched;
  for (Particle& particle : particles) {
    // The sphere covers the way just flown, so that a fast particle skips nothing.
    const Vec3 halfStep = particle.velocity * (seconds / 2);
    // A particle that flew 3 units is tested by a sphere of radius 1.5 around the middle of its
    // way, or of `collisionRadius` if that is larger.
    const Vec3 middle = toWorld * Vec4(particle.position - halfStep, 1);
    for (const Collider* collider :
         OverlapSphere(middle, std::max(collisionRadius, glm::length(halfStep)), collide, Triggers::Ignore)) {
      Node* node = &collider->GetNode();
      if (std::ranges::find(touched, node, &Handle<Node>::Get) == touched.end()) touched.emplace_back(node);
      // It stays in the list until the next `Advance` removes it; `AppendQuads` skips it
      // meanwhile.
      if (dieOnCollision) particle.age = particle.life;
    }
  }
  const auto& components = GetNode().Components();
  for (Node* node : touched) {
    // Callbacks can change the component list or stop this emitter, so size and running state are
    // read anew each time.
    for (std::size_t i = 0; node && IsRunning() && i < components.size(); ++i) {
      RunGuarded([&] { components[i]->OnParticleCollision(*node); }, components[i].get());
    }
  }
}

void ParticleEmitter::AppendQuads(const Node& eye, std::vector<QuadVertex>& vertices) const {
  const Transform frame = Frame();
  const Quat plane = facing == Facing::Direction ? frame.rotation * Nozzle().rotation : eye.Rotation();
  for (const Particle& particle : particles) {
    // This also guarantees a life above zero for the division.
    if (particle.age >= particle.life) continue;
    const float share = particle.age / particle.life;
    const Vec3 center = frame.position + frame.rotation * particle.position * frame.scale;
    const float half = particle.size * sizeOverLife.Evaluate(share) * frame.scale.x / 2;
    const Quat turn = plane * AngleAxis(particle.angle, kForward);
    Vec3 right = turn * kRight * half;
    Vec3 up = turn * kUp * half;
    // The quad lies along the flight and turns about it towards the eye. It grows by `stretch`
    // times the velocity in all: at speed 10 and stretch 0.05, by 0.5.
    if (facing == Facing::Velocity) {
      const Vec3 velocity = frame.rotation * particle.velocity * frame.scale;
      right = Normalized(glm::cross(velocity, center - eye.Position())) * half;
      up = Normalized(velocity) * half + velocity * (stretch / 2);
    }
    Color color = particle.color * ColorAlong(colorOverLife, share);
    color.a *= alphaOverLife.Evaluate(share);
    vertices.insert(vertices.end(), {{center - right - up, {0, 1}, color},
                                     {center - right + up, {0, 0}, color},
                                     {center + right + up, {1, 0}, color},
                                     {center + right - up, {1, 1}, color}});
  }
}

}  // namespace engine

#include "engine/base/random.h"

namespace lumora {

uint64_t RandomStream::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int RandomStream::Range(int low, int high) {
  if (low == high) return low;
  const int64_t span = int64_t{high} - low;
  const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? low + step : low - step);
}

float RandomStream::Range(float low, float high) {
  constexpr int kBits = 24;
  const double t = double(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
  return static_cast<float>(low + (double{high} - low) * t);
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random::Stream() {
  static RandomStream stream;
  return stream;
}

void Random::Seed(uint64_t seed) { Stream() = RandomStream(seed); }

}  // namespace lumora

/*
 * Two closed-form resistances in series; no size or coefficient may be zero, since each is a
 * divisor or sits inside a logarithm.
 */
#include "channel_ground.h"

#include <cmath>

#include "rounded_pi.h"

double ChannelSurfaceResistance(double width, double height, double alpha) {
  return (width + height) / (kTwoPi * alpha * width * height);
}

double GroundResistance(double depth, double width, double height, double groundLambda) {
  return (std::log(3.5 * depth / height) + 0.25 * std::log(height / width)) /
         ((0.5 * width / height + 5.7) * groundLambda);
}

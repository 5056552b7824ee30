#pragma once

// The heat path of a heating channel from the air inside it to the ground's surface, per metre of
// channel: the channel's inner surface, then the ground above it.

// 1/(π α d_e) with the equivalent diameter d_e = 2wh/(w + h).
double ChannelSurfaceResistance(double width, double height, double alpha);

// The ground between the channel (its axis at depth) and the surface.
double GroundResistance(double depth, double width, double height, double groundLambda);

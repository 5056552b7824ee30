#pragma once

// Where a layer goes and how it serves: the options of the calculations, as the user chose them.
enum class Surface { Flat, Pipe };
enum class Location { Outdoors, Indoors };
enum class Covering { NonMetal, Metal };
enum class Service { UpTo5000Hours, Over5000Hours };  // operating hours a year

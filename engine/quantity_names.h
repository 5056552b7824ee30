/*
 * Gives each value a calculation records three strings: a key, a Russian label with the symbol,
 * and a unit. A name carries no number, so the code that records a value must supply it in the
 * unit stated here. Where a pipe and a flat surface measure the same quantity in different units,
 * two constants share one key and one label, so the key alone does not tell the unit. Everything
 * is a compile-time constant, and being inline each is one object however many files include it.
 */
#pragma once

#include "calc_record.h"

// Names of the quantities a calculation record holds: a stable key, the label with the symbol
// the method uses, and the unit.
namespace quantity {

// inputs
inline constexpr QuantityName AirTemp{"air_temp", "Температура воздуха t в", "°C"};
inline constexpr QuantityName PipeDiameter{"pipe_diameter", "Наружный диаметр трубы d", "м"};
inline constexpr QuantityName CoolantTemp{"coolant_temp", "Температура теплоносителя t т", "°C"};
inline constexpr QuantityName MediumTemp{"medium_temp", "Температура среды t с", "°C"};
inline constexpr QuantityName Humidity{"humidity", "Относительная влажность воздуха φ", "%"};
inline constexpr QuantityName GivenSurfaceTemp{"surface_temp", "Заданная температура поверхности t п", "°C"};
// In millimetres, while the pipe diameter is in metres: a value taken from one to the other needs
// the factor of 1000.
inline constexpr QuantityName WallThickness{"wall_thickness", "Толщина стенки трубы s", "мм"};
inline constexpr QuantityName WaterTemp{"water_temp", "Начальная температура воды t w", "°C"};
inline constexpr QuantityName StopHours{"stop_hours", "Время без движения воды τ", "ч"};
inline constexpr QuantityName GroundTemp{"ground_temp", "Температура грунта t гр", "°C"};
inline constexpr QuantityName GroundLambda{"ground_lambda", "Теплопроводность грунта λ гр", "Вт/(м·К)"};
// Measured to the channel's axis, not its top, so the ground above the channel is H − h/2: with H
// = 1.0 m and h = 0.6 m that is 0.7 m.
inline constexpr QuantityName ChannelDepth{"channel_depth", "Глубина до оси канала H", "м"};
inline constexpr QuantityName ChannelHeight{"channel_height", "Высота канала h", "м"};
inline constexpr QuantityName ChannelWidth{"channel_width", "Ширина канала w", "м"};
// Small t is the temperature in the pipe; capital T, in the names for mode 5's passes, is that of
// the surface.
inline constexpr QuantityName SupplyTemp{"supply_temp", "Температура в подающей трубе t 1", "°C"};
inline constexpr QuantityName ReturnTemp{"return_temp", "Температура в обратной трубе t 2", "°C"};

// coefficients and derived values
inline constexpr QuantityName Alpha{"alpha", "Коэффициент теплоотдачи α", "Вт/(м²·К)"};
inline constexpr QuantityName Lambda{"lambda", "Теплопроводность изоляции λ", "Вт/(м·К)"};
inline constexpr QuantityName LambdaMeanTemp{"lambda_mean_temp", "Средняя температура слоя t m", "°C"};
inline constexpr QuantityName NormFluxPipe{"norm_flux", "Норма плотности теплового потока q", "Вт/м"};
// Same key as the pipe's norm but per m², so the two must not be compared or added as if they were
// alike.
inline constexpr QuantityName NormFluxFlat{"norm_flux", "Норма плотности теплового потока q", "Вт/м²"};
inline constexpr QuantityName SaturationPressure{"saturation_pressure", "Давление насыщенного пара p н",
                                                 "мм рт. ст."};
// Relative humidity is in percent: at φ = 60 and a saturation pressure of 17.5, the partial
// pressure is 17.5·60/100 = 10.5, in the same unit.
inline constexpr QuantityName PartialPressure{"partial_pressure", "Парциальное давление пара p",
                                              "мм рт. ст."};
inline constexpr QuantityName DewPoint{"dew_point", "Точка росы t р", "°C"};
// D is in metres inside the logarithm, so a depends on that unit: D = 0.2 m and b = 0.1 m give a =
// ln 0.2 + 0.5 ≈ −1.11. A negative a is therefore an ordinary value.
inline constexpr QuantityName SolverA{"solver_a", "Правая часть a уравнения ln D + b/D = a", "-"};
inline constexpr QuantityName SolverB{"solver_b", "Коэффициент b уравнения ln D + b/D = a", "м"};
// The wall counts twice and in metres: d = 0.108 m with s = 4 mm leaves 0.108 − 2·0.004 = 0.100 m.
inline constexpr QuantityName InnerDiameter{"inner_diameter", "Внутренний диаметр трубы", "м"};
inline constexpr QuantityName CoolingTerm{"cooling_term", "Остывание C охл", "Вт·ч/(м·К)"};
// Same unit as the cooling term, so the two can be added. Hours divided by Вт·ч/(м·К) come out in
// м·К/Вт, the unit of the required resistance.
inline constexpr QuantityName FreezingTerm{"freezing_term", "Замерзание C зам", "Вт·ч/(м·К)"};
inline constexpr QuantityName RequiredResistance{"required_resistance", "Требуемое сопротивление R",
                                                 "м·К/Вт"};
// the surface limit of the placement, and the layer that keeps to it (mode 1)
inline constexpr QuantityName SurfaceLimit{"surface_limit", "Допустимая температура поверхности t п доп",
                                           "°C"};
inline constexpr QuantityName SurfaceLimitThickness{"surface_limit_thickness",
                                                    "Толщина по допустимой температуре поверхности δ t", "м"};
// mode 1 under SP 61.13330.2012: per metre of pipe, or per m² of flat surface
inline constexpr QuantityName SupportFactor{"k_supports", "Коэффициент потерь через опоры K", "-"};
inline constexpr QuantityName RegionFactor{"k_region", "Районный коэффициент K рег", "-"};
// A difference of 100 °C with q = 50 Вт/м and K рег = 1 gives R = 2 м·К/Вт. For a flat surface q
// is per m², which turns the unit into м²·К/Вт.
inline constexpr QuantityName NormResistancePipe{
    "norm_resistance", "Сопротивление по норме R = (t т − t в)/(q·K рег)", "м·К/Вт"};
inline constexpr QuantityName NormResistanceFlat{
    "norm_resistance", "Сопротивление по норме R = (t т − t в)/(q·K рег)", "м²·К/Вт"};
// The support factor raises the resistance asked of the layer: R = 2 with K = 1.2 gives 2.4.
inline constexpr QuantityName DesignResistancePipe{"design_resistance", "Требуемое сопротивление K·R",
                                                   "м·К/Вт"};
inline constexpr QuantityName DesignResistanceFlat{"design_resistance", "Требуемое сопротивление K·R",
                                                   "м²·К/Вт"};
// Agrees with the design resistance: 50·1/1.2 ≈ 41.7 Вт/м, the same as 100 °C over 2.4 м·К/Вт. A
// change to one formula has to be made in the other.
inline constexpr QuantityName LayerFluxPipe{"layer_flux", "Поток через слой q сл = q·K рег/K", "Вт/м"};
inline constexpr QuantityName LayerFluxFlat{"layer_flux", "Поток через слой q сл = q·K рег/K", "Вт/м²"};
inline constexpr QuantityName ChannelAlpha{"channel_alpha", "Теплоотдача в канале α к", "Вт/(м²·К)"};
inline constexpr QuantityName ChannelSurfaceResistance{"channel_surface_resistance",
                                                       "Сопротивление поверхности канала R к", "м·К/Вт"};
inline constexpr QuantityName GroundResistance{"ground_resistance", "Сопротивление грунта R гр", "м·К/Вт"};
// mode 5 under SP 61.13330.2012: the norm holds for the supply and return pipes together
inline constexpr QuantityName PairNorm{"pair_norm", "Норма для подающей и обратной труб вместе q н", "Вт/м"};
inline constexpr QuantityName PairAllowedLoss{"pair_allowed_loss", "Потери пары с K рег q н·K рег", "Вт/м"};
inline constexpr QuantityName PairLayerLoss{"pair_layer_loss",
                                            "Потери через изоляцию q 1 + q 2 = q н·K рег/K", "Вт/м"};

// the passes of an iteration
// the estimate after the pass, halfway between the old one and the new surface temperature
inline constexpr QuantityName SurfaceEstimate{"surface_temp_estimate",
                                              "Уточненная температура поверхности t п", "°C"};
// The value a pass computes before averaging: an old estimate of 40 and a new temperature of 30
// make the next estimate 35.
inline constexpr QuantityName FreshSurfaceTemp{"surface_temp_new", "Новая температура поверхности t'", "°C"};
inline constexpr QuantityName ChannelAirTemp{"channel_air_temp", "Температура воздуха в канале t к", "°C"};
inline constexpr QuantityName SupplyLambda{"supply_lambda", "Теплопроводность изоляции подающей трубы λ 1",
                                           "Вт/(м·К)"};
inline constexpr QuantityName ReturnLambda{"return_lambda", "Теплопроводность изоляции обратной трубы λ 2",
                                           "Вт/(м·К)"};
inline constexpr QuantityName SupplyResistance{"supply_resistance",
                                               "Требуемое сопротивление подающей трубы R 1", "м·К/Вт"};
inline constexpr QuantityName SupplySurface{"supply_surface_temp",
                                            "Температура поверхности подающей трубы T 1", "°C"};
inline constexpr QuantityName ReturnSurface{"return_surface_temp",
                                            "Температура поверхности обратной трубы T 2", "°C"};
// This K is not the support factor, though the labels use the same letter; the keys tell them
// apart. With q 1 = 30 and q 2 = 15 it is 1.5, so a total of 45 divided by it gives q 1 back.
inline constexpr QuantityName LossRatio{"loss_ratio", "Отношение потерь K = (q 1 + q 2)/q 1", "-"};
inline constexpr QuantityName LargestChange{"largest_change", "Наибольшее изменение Δ", "-"};

// results
inline constexpr QuantityName Thickness{"thickness", "Толщина изоляции δ", "м"};
// The layer lies on both sides of the pipe: d = 0.1 m and δ = 0.05 m give D = 0.2 m.
inline constexpr QuantityName OuterDiameter{"outer_diameter", "Наружный диаметр изоляции D", "м"};
inline constexpr QuantityName SupplyLoss{"supply_loss", "Потери подающей трубы q 1", "Вт/м"};
inline constexpr QuantityName ReturnLoss{"return_loss", "Потери обратной трубы q 2", "Вт/м"};

}  // namespace quantity

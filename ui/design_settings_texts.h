#pragma once

// The notes under the fields of «Параметры».

// The rule each default follows, as the code gives it; broken by hand, so that the rows keep
// their height whatever the dialog's width.
inline constexpr const char* kSupportsRule =
    "По умолчанию (СП 61.13330.2012, табл. В.1), стальная труба на подвижных опорах:\n"
    "1,2 при наружном диаметре менее 159 мм (DN менее 150), иначе 1,15; плоскость — 1,0.";
inline constexpr const char* kAlphaRule =
    "По умолчанию (табл. В.2): на открытом воздухе (ветер 10 м/с) 26 — труба, 35 — плоскость;\n"
    "в помещении 7 и 8 под металлическим покрытием, 10 и 12 под иным.";
inline constexpr const char* kRegionRule = "По умолчанию 1,0 (европейская часть России).";
inline constexpr const char* kChannelRegionRule =
    "Режим 5, непроходной канал; по умолчанию 1,0 (европейская часть России).";
inline constexpr const char* kProductNote =
    "По умолчанию K c = 1,2 и толщины 40…120 мм через 10 мм:\n"
    "сверьте с паспортом изготовителя изделия.";

#pragma once

#include <string>

#include "engine/design.h"

// The design of a calculation in one short line, as the window shows it under the result line
// and the report prints it: the product to order and whether the layer as fitted holds.
//   «К заказу: 2 слоя × 60 мм; q = 131 Вт/м ≤ 139»
//   «К заказу: 60 мм; q = 145 Вт/м > 139 — не выполняется»
// Mode 2 compares the surface with the dew point, mode 3 with the prescribed temperature, mode 4
// the hours to the allowed ice with the time without flow and its margin; mode 5 orders for both
// pipes («К заказу: 2 трубы × 1 слой 50 мм; q 1 = 40 Вт/м ≤ 42») and says when the insulated
// pipes do not fit the channel. Two numbers compared carry as many decimals as it takes to tell
// them apart.
std::string DesignLine(const Design& design, int mode);

// The order alone («2 слоя × 60 мм», «2 слоя: 120 + 50 мм», «60 мм») and the check alone («q = 131 Вт/м ≤
// 139»); empty where there is none.
std::string OrderedProductText(const ProductOrder& order);
std::string CheckVerdictText(const InstalledCheck& check, int mode);
// Whether the pipes with the installed layer fit their channel: nothing when they do, else lead
// and «ширина канала недостаточна», «высота канала недостаточна» or both.
std::string ChannelFitText(const InstalledCheck& check, const char* lead);
// The figures of the check alone, without saying whether it holds («q = 145 Вт/м > 139»).
std::string CheckFiguresText(const InstalledCheck& check, int mode);

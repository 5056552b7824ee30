#include "pipelist/result_captions.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 20> kCaptions = {{
    {"result", "Строка результата"},
    {"messages", "Сообщения расчета"},
    {"thickness_mm", "Толщина изоляции, мм"},
    {"thickness_m", "Толщина изоляции, м"},
    {"norm", "Норма тепловых потерь, Вт/м или Вт/м²"},
    {"q_supply", "Потери подающей трубы, Вт/м"},
    {"q_return", "Потери обратной трубы, Вт/м"},
    {"error", "Почему строка не рассчитана"},
    {"norm_base", "Нормативная база"},
    {"k_supports", "Коэффициент K (опоры)"},
    {"alpha_used", "Коэффициент теплоотдачи α, Вт/(м²·К)"},
    {"layers", "Число слоев"},
    {"layer_mm", "Толщина слоя к заказу, мм"},
    {"order_mm", "Толщина к заказу, мм"},
    {"installed_mm", "Толщина в конструкции, мм"},
    {"material_m3", "Материал, м³"},
    {"cladding_m2", "Покрытие, м²"},
    {"q_installed", "Потери при толщине в конструкции"},
    {"surface_temp_installed", "Температура поверхности при толщине в конструкции, °С"},
    {"check", "Проверка"},
}};

}  // namespace

const char* ResultColumnCaption(std::string_view name) {
  for (const auto& [column, caption] : kCaptions) {
    if (column == name) return caption;
  }
  return nullptr;
}

#include "field_table.h"

#include <algorithm>

// Captions, geometry and initial texts of the 29 input fields. Fields 5, 9, 10, 12..15, 25 and
// 28..31 are created like the rest but no mode places them.
const std::array<FieldSpec, kFieldCount> FieldTable = {{
    // slot, caption, panel width, edit left, edit width, initial text, read-only, hint
    {1, " Температура воздуха (0С) =", 211, 170, 33, "20", false, nullptr},
    {3, " Диаметр трубопровода (мм) =", 238, 181, 49, "108", true, nullptr},
    {4, " Температура теплоносителя (0С) =", 254, 213, 33, "350", false, nullptr},
    {5, " Толщина изоляции (м) = ", 200, 150, 41, "0,345", false, nullptr},
    {6, " Норма тепловых потерь (Вт/м) =", 244, 195, 41, "20,0", true, "Для справки"},
    {7, " Заданная температура на поверхности (0С) =", 313, 272, 33, "20", false, nullptr},
    {8, " Толщина стенки трубопровода (мм) =", 273, 224, 41, "5,0", false, nullptr},
    {9, " Удельная теплоемкость стенки трубы (кДж/кГ 0С) =", 350, 309, 33, "20", false, nullptr},
    {10, " Плотность материала стенки трубы (кг/куб.м) =", 330, 289, 33, "20", false, nullptr},
    {11, " Начальная температура воды (0С) =", 261, 220, 33, "20", false, nullptr},
    {12, " Плотность жидкости (кГ/куб.м) =", 240, 199, 33, "20", false, nullptr},
    {13, " Удельная теплоемкость жидкости (кДж/кГ 0С) = ", 330, 289, 33, "20", false, nullptr},
    {14, " Температура замерзания жидкости (0С) =", 290, 249, 33, "20", false, nullptr},
    {15, " Скрытая теплота замерзания жидкости (кДж кГ) =", 340, 299, 33, "20", false, nullptr},
    {16, " Время отсутствия движения (час) = ", 257, 216, 33, "20", false, nullptr},
    {17, " Температура грунта (0С) =", 201, 160, 33, "5", false, nullptr},
    {18, " Коэффициент теплопроводности грунта (Вт/м 0С) =", 350, 309, 33, "1,8", false, nullptr},
    {19, " Глубина заложения канала (м) =", 241, 200, 33, "2,0", false, "До оси канала"},
    {20, " Высота канала (м) =", 177, 128, 41, "0,555", false, nullptr},
    {21, " Ширина канала (м) =", 177, 128, 41, "0,555", false, nullptr},
    {23, " Диаметры подающей и обратной трубы (мм) =", 331, 273, 49, "108", true, nullptr},
    {24, " Температура в подающей трубе (0С) =", 270, 230, 33, "65", true, nullptr},
    {25, " Толщина изоляции подающей трубы (м) =", 290, 249, 41, "0,000", false, nullptr},
    {27, " Температура в обратной трубе (0С) =", 263, 222, 33, "50", true, "Для справки"},
    {28, " Толщина изоляции обратной трубы (м) =", 290, 249, 33, "20", false, nullptr},
    {29, " Тепловые потери в подающей трубе (Вт/м сек) =", 340, 299, 33, "20", false, nullptr},
    {30, " Тепловые потери в обратной трубе (Вт/м сек) =", 340, 299, 33, "20", false, nullptr},
    {31, " Температура в канале (0С) =", 220, 179, 33, "20", false, nullptr},
    {32, " Относительная влажность воздуха (%) =", 295, 246, 41, "20", false, nullptr},
}};

const FieldSpec* FindField(int slot) {
  const auto found = std::find_if(FieldTable.begin(), FieldTable.end(),
                                  [slot](const FieldSpec& f) { return f.slot == slot; });
  return found == FieldTable.end() ? nullptr : &*found;
}

const char* InitialFieldText(int slot) {
  const FieldSpec* field = FindField(slot);
  return field == nullptr ? "" : field->initialText;
}

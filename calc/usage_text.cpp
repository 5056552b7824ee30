/*
 * Holds the whole command-line help as one constant string, Russian first, then English, then a
 * shared example. There is no logic here: option names, column names, defaults and exit codes are
 * repeated by hand, so a change to the program's arguments, input columns or output columns has to
 * be made here as well, in both languages. The header is included for more than form: a const
 * pointer at namespace scope would otherwise have internal linkage, and the extern declaration
 * there is what lets other sources link to it.
 */
#include "calc/usage_text.h"

// A raw literal: line breaks, quotes and backslashes are printed as typed, and the text must never
// contain a closing parenthesis directly followed by a double quote, which would end it. The
// example's numbers hang together, so change them as a set: thickness 93,7 mm needs a 120 mm mat,
// which at the default kc of 1,2 is 120 / 1,2 = 100 mm installed. Around a 108 mm pipe that makes
// 308 mm outside, so one metre takes π · 0,308 = 0,968 m2 of cladding and π / 4 · (0,308² −
// 0,108²) · 1,2 = 0,0784 m3 of material. The closing semicolon stands before an empty error cell.
const char* const kUsageText = R"(lavior-calc — пакетный расчет толщины тепловой изоляции матами ЛАВИОР
lavior-calc — batch calculation of insulation thickness with ЛАВИОР mats

Использование / Usage:
  lavior-calc [-o ВЫХОД] [--no-bom] [--explain ФАЙЛ]
              [--reports ПАПКА [--name-column СТОЛБЕЦ] [--overwrite]]
              [--schedule ФАЙЛ.pdf] [--materials ФАЙЛ] [--quantities ФАЙЛ]
              [--note ФАЙЛ.pdf] [--settings] [--organisation ТЕКСТ] [--project ТЕКСТ]
              [--code ШИФР] [--engineer ТЕКСТ] [--product ТЕКСТ]
              [--product-document ТЕКСТ] ВХОД
  lavior-calc --help | --version

ВХОД — таблица CSV (разделитель ";", "," или табуляция, определяется по первой
строке; UTF-8 или Windows-1251; ячейки в кавычках) или книга XLSX (первый лист),
"-" — стандартный ввод. Первая строка — имена столбцов в любом порядке, регистр
и пробелы вокруг не важны. Каждая следующая строка — один расчет, выполненный так
же, как кнопка "Расчет толщины тепловой изоляции" в окне программы, с чистого
состояния. Прочие столбцы (раздел, чертеж, примечание) переносятся в результат.

Столбцы (английское или русское имя):
  mode / режим      режим расчета 1..5 (обязателен)
  pipe / труба, indoor / в_помещении, metal / металл, long_service / свыше_5000ч
                    флажки 0 или 1; пусто или нет столбца — начальное значение
  air_temp / темп_воздуха (поле 1), pipe_diameter_mm / диаметр_мм (3),
  coolant_temp / темп_теплоносителя (4), surface_temp / темп_поверхности (7),
  wall_mm / стенка_мм (8), water_temp / темп_воды (11), stop_hours / простой_ч (16),
  ground_temp / темп_грунта (17), ground_lambda / лямбда_грунта (18),
  channel_depth / глубина_канала (19), channel_height / высота_канала (20),
  channel_width / ширина_канала (21), channel_pipe_mm / диаметр_труб_мм (23),
  supply_temp / темп_подачи (24), return_temp / темп_обратки (27),
  humidity / влажность (32)
                    одно число, как его читает окно (запятая или точка); иначе
                    строка не считается и получает ошибку; пусто — начальный текст
  norms / нормы     база норм режима 1: snip (встроенные таблицы СНиП 2.04.14-88,
                    по умолчанию) или sp61 (СП 61.13330.2012)
  k_supports / k_опор, k_region / k_района, alpha / альфа
                    коэффициенты СП 61; пусто — по умолчанию для размещения
  kc / k_уплотнения (1,2), stock_mm / толщины_мм (40 50 ... 120, через пробел),
  length_m / длина_м (трубы), area_m2 / площадь_м2 (плоские поверхности; 1)
                    изделие и объем; настройки окна не читаются
  t_limit_indoor_hot / t_доп_помещ_выше100 (45),
  t_limit_indoor / t_доп_помещ (35),
  t_limit_outdoor_metal / t_доп_возд_металл (55),
  t_limit_outdoor / t_доп_возд (60)
                    допустимая температура поверхности, °C (режимы 1 и 3)

Выход (-o ФАЙЛ; "-" или без -o — стандартный вывод): входные столбцы, затем
  result, messages, thickness_mm, thickness_m, norm (режим 1),
  q_supply, q_return (режим 5), norm_base, k_supports, alpha_used, изделие к
  заказу (layers, layer_mm, order_mm, installed_mm, material_m3, cladding_m2),
  проверка при установленной толщине (q_installed, surface_temp_installed,
  check), error. Файл .xlsx — книга с числами, иначе CSV
  с меткой порядка байтов UTF-8 (--no-bom — без нее). Файл заменяется только
  после успешного завершения.
--reports ПАПКА       страница отчета PDF для каждой понятой строки
--name-column СТОЛБЕЦ имя отчета по ячейке столбца (иначе 0001.pdf, 0002.pdf, ...)
--overwrite           удалить отчеты прежнего запуска в ПАПКЕ (без него такая папка
                      не принимается)
--explain ФАЙЛ        ход расчета каждой строки, по объекту JSON в строке (JSON Lines);
                      "-" — стандартный вывод, только вместе с -o ФАЙЛ
Документы всего перечня (лист A4 в рамке с основной надписью, «Лист»/«Листов»):
--schedule ФАЙЛ.pdf   ведомость тепловой изоляции (столбцы ведомости)
--materials ФАЙЛ      спецификация материалов (ГОСТ 21.110, форма 1): .pdf, .xlsx
                      или .csv по имени файла
--quantities ФАЙЛ     ведомость объемов работ по участкам: .pdf, .xlsx или .csv
--note ФАЙЛ.pdf       пояснительная записка: расчет тепловой изоляции по участкам
--settings            реквизиты и изделие из файла параметров окна (lavior.ini)
--organisation, --project, --code, --engineer, --product, --product-document ТЕКСТ
                      организация, проект, шифр, разработчик, наименование изделия и
                      его документ — поверх --settings; пусто — пустая графа
Участок называется по ячейке --name-column или первого столбца, не являющегося
входным. Документы пишутся после успешного расчета, каждый — во временный файл,
переименованный по завершении.

Код возврата: 0 — все строки поняты; 1 — заголовок или файл не поняты или есть
ошибки в строках; 2 — неверные аргументы, вход не читается, выход или папка
отчетов недоступны.

INPUT is a CSV table (";", "," or tab, found from the header; UTF-8 or
Windows-1251; quoted cells) or an XLSX workbook (first sheet), "-" for standard
input. The header names the columns above, in English or Russian, in any order,
case and surrounding blanks ignored; other columns are carried through. A field
cell must be one number as the window reads it; an empty cell means the field's
initial text. A header naming no mode, an input twice or a near-miss of an input
stops the run (exit 1). The design columns norms (snip or sp61), k_supports,
k_region, alpha, kc, stock_mm, the surface limits t_limit_indoor_hot,
t_limit_indoor, t_limit_outdoor_metal and t_limit_outdoor (modes 1 and 3),
length_m and area_m2 take their defaults when
empty; the window's settings are not read. OUTPUT (-o FILE, "-" or none for
standard output) adds result, messages, thickness_mm, thickness_m, norm,
q_supply, q_return, norm_base, k_supports, alpha_used, the product to order
(layers, layer_mm, order_mm, installed_mm, material_m3, cladding_m2), the check
(q_installed, surface_temp_installed, check) and error;
a .xlsx name gives a workbook, any other CSV with a UTF-8 byte-order mark
(--no-bom to leave it out). The file is replaced only when the run succeeded.
--reports DIR writes one PDF report per understood row, named after the
--name-column cell or 0001.pdf, ...; a folder holding reports needs --overwrite,
which removes the earlier run's reports (listed in DIR/.lavior-reports).
--explain FILE writes how every row came about, one JSON object per line, only
when the run succeeded; "-" is standard output, allowed only with -o FILE.
--schedule, --materials, --quantities and --note write the insulation schedule,
the materials list, the bill of quantities (each .pdf, or .xlsx/.csv for the
two tables) and the explanatory note (.pdf) of the whole
list, in a design document's frame and title block; --settings takes the
organisation, project, code, engineer and product from the window's settings,
and --organisation, --project, --code, --engineer, --product and
--product-document give them on the command line.
Exit status: 0 every row understood, 1 a header, a file or some rows not
understood, 2 bad arguments, an unreadable input, an unwritable output or folder.

Пример / Example:
  mode;pipe;air_temp;pipe_diameter_mm;coolant_temp
  1;1;20;108;350
gives / дает
  mode;pipe;air_temp;pipe_diameter_mm;coolant_temp;result;messages;thickness_mm;thickness_m;norm;q_supply;q_return;norm_base;k_supports;alpha_used;layers;layer_mm;order_mm;installed_mm;material_m3;cladding_m2;q_installed;surface_temp_installed;check;error
  1;1;20;108;350;Толщина тепловой изоляции = 93,7 мм;;93,7;0,093689;146,0;;;СНиП 2.04.14-88;;29,00;1;120,0;120,0;100,0;0,0784;0,968;140,2;25,0;выполняется;
)";

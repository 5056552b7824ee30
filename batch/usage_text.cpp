/*
 * Holds the command-line help as one constant text, the Russian description first, the English one
 * after it, then a shared example. The two halves are not independent: the numbered list of field
 * columns stands only in the Russian half, and the English one refers to it as the fields above,
 * so that list has to stay ahead of it. Nothing in the text is derived from the code that reads
 * columns or sets the exit status, so a change there has to be carried into both halves by hand.
 */
#include "usage_text.h"

// The raw literal keeps its characters as they stand: line breaks and indents are the layout, the
// \n in the messages entry stays a backslash and an n, and a closing parenthesis right before a
// double quote would end the text early. It starts directly after the opening parenthesis, so no
// blank line leads it. In the example 5 input cells are followed by 7 output cells: 0,093689 m is
// 93,689 mm, shown as 93,7; messages is empty, norm is 146,0, and the three last semicolons leave
// q_supply, q_return and error empty.
const char* const kUsageText = R"(lavior-calc — пакетный расчет толщины тепловой изоляции матами ЛАВИОР
lavior-calc — batch calculation of insulation thickness with ЛАВИОР mats

Использование / Usage:
  lavior-calc [-o ВЫХОД] [--reports ПАПКА] ВХОД
  lavior-calc --help

ВХОД — файл CSV в UTF-8 (или "-" для стандартного ввода), разделитель ";",
ячейки можно заключать в кавычки. Первая строка — имена столбцов в любом порядке.
Каждая следующая строка — один расчет, выполненный так же, как кнопка
"Расчет толщины тепловой изоляции" в окне программы, с чистого состояния.

Столбцы:
  mode              режим расчета 1..5 (обязателен):
                    1 — по нормам плотности теплового потока,
                    2 — против конденсации влаги, 3 — по заданной температуре
                    на поверхности, 4 — против замерзания воды,
                    5 — двухтрубная канальная прокладка
  pipe, indoor, metal, long_service
                    флажки 0 или 1: объект труба, в помещении, покрытие металл,
                    свыше 5000 часов в год; пусто или нет столбца — начальное
                    значение режима; режим 2 всегда "в помещении"
  air_temp (поле 1), pipe_diameter_mm (3), coolant_temp (4), surface_temp (7),
  wall_mm (8), water_temp (11), stop_hours (16), ground_temp (17),
  ground_lambda (18), channel_depth (19), channel_height (20),
  channel_width (21), channel_pipe_mm (23), supply_temp (24), return_temp (27),
  humidity (32)
                    тексты полей так, как их вводят в окне (десятичная запятая;
                    то, что не является числом, читается как 0); пусто или нет
                    столбца — начальный текст поля. Читаются только поля режима.

Выход (стандартный вывод или -o ФАЙЛ): входные столбцы, затем
  result       строка результата, например "Толщина тепловой изоляции = 93,7 мм"
  messages     тексты сообщений по порядку, перевод строки как \n, через " | "
  thickness_m  толщина, м, 6 знаков;  norm  норма (режим 1);
  q_supply, q_return  тепловые потери, Вт/м (режим 5);  error  ошибка строки
--reports ПАПКА  для каждой понятой строки записать страницу отчета
                 ПАПКА/0001.pdf, 0002.pdf, ... (номер строки данных)

Ошибки: неизвестный столбец, нет столбца mode, режим вне 1..5, флажок не 0/1,
неверное число ячеек — сообщение "line N: ..." в стандартный поток ошибок,
строка выводится с текстом ошибки в столбце error.
Код возврата: 0 — все строки поняты, 1 — есть ошибки в строках,
2 — неверные аргументы, файл не читается или папка отчетов недоступна.

INPUT is a UTF-8 CSV file (or "-" for standard input) separated by ";", quoted
cells allowed, with a header row of column names in any order. Every further row
is one calculation, made exactly as the window's calculate button makes it, on a
fresh state. Columns: mode (1..5, required); flags pipe, indoor, metal,
long_service (0 or 1; empty or missing = the mode's initial flag; mode 2 stays
indoors); the fields above, as a user types them into the window (decimal comma,
junk reads as 0; empty or missing = the field's initial text). Only the fields
of the row's mode are read.
OUTPUT (standard output or -o FILE) repeats the input columns and adds result,
messages, thickness_m, norm (mode 1), q_supply and q_return (mode 5) and error.
--reports DIR also writes the printed report page of every understood row as
DIR/0001.pdf, DIR/0002.pdf, ... (data-row numbers).
An unknown column, a missing mode column, a mode outside 1..5, a flag other than
0/1 or a row with the wrong number of cells is reported on standard error as
"line N: ..."; the row is still written, with its error cell filled in.
Exit status: 0 every row understood, 1 some rows not, 2 bad arguments, an
unreadable input file or an unwritable output or reports folder.

Пример / Example:
  mode;pipe;air_temp;pipe_diameter_mm;coolant_temp
  1;1;20;108;350
gives / дает
  mode;pipe;air_temp;pipe_diameter_mm;coolant_temp;result;messages;thickness_m;norm;q_supply;q_return;error
  1;1;20;108;350;Толщина тепловой изоляции = 93,7 мм;;0,093689;146,0;;;
)";

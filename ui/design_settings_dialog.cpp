/*
 * Builds the settings dialog and carries a DesignSettings value into its controls and back. The
 * constructor creates the groups first, then Show fills them; OK leads to accept, which has Read
 * parse the controls into a fresh value, saves it and only then replaces confirmed_. The
 * coefficient rows and the limit edits are matched to their settings by array index alone, so the
 * builders, Show and Read must keep the same order. A setting added here needs a control, a line
 * in Show and a line in Read.
 */
#include "ui/design_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/sp61_coefficients.h"
#include "toolkit/accessible_combo_box.h"
#include "toolkit/message_box.h"
#include "toolkit/user_settings.h"
#include "ui/design_settings_texts.h"
#include "ui/window_style.h"

namespace {

constexpr int kTextPixelSize = 13;
constexpr int kHintPixelSize = 11;

// What the limits do, and the code's values they start from.
std::string SurfaceLimitNote() {
  // A default-constructed SurfaceLimits supplies the numbers, so the note follows a change of the
  // defaults without being edited.
  SurfaceLimits defaults;
  std::string values;
  for (const double SurfaceLimits::*limit : kSurfaceLimitMembers) {
    // The separator goes before each number but the first, which is recognised by values still
    // being empty.
    values += (values.empty() ? "" : ", ") + SettingNumberText(defaults.*limit);
  }
  return "Проверка режимов 1 и 3 держит поверхность не выше этих значений; по СП 61.13330.2012\n"
         "в режиме 1 слой берется не тоньше нужного для них. По умолчанию " +
         values + " °C.";
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// The parent owns the edit, so the pointers kept in the dialog's members are never deleted by
// hand.
QLineEdit* MakeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  NameControl(edit, name);
  return edit;
}

// The text is copied into a QString, so the caller may pass the buffer of a temporary string, as
// BuildLimitsGroup does.
QLabel* MakeHint(QWidget* parent, const char* text) {
  auto* hint = new QLabel(QString::fromUtf8(text), parent);
  hint->setFont(WindowFont(kHintPixelSize, false));
  return hint;
}

}  // namespace

// confirmed_ starts as a copy of the current settings, so Settings() returns what the caller
// passed in until an OK succeeds.
DesignSettingsDialog::DesignSettingsDialog(const DesignSettings& current, const NormLossInputs& placement,
                                           QWidget* parent)
    : QDialog(parent), confirmed_(current) {
  NameControl(this, "DesignSettingsDialog");
  setWindowTitle(QStringLiteral("Параметры"));
  setModal(true);
  setFont(WindowFont(kTextPixelSize, false));

  auto* layout = new QVBoxLayout(this);
  // The builders create the widgets that Show writes to, so all of them must run before it. The
  // order here is also the order of the groups from top to bottom.
  layout->addWidget(BuildNormsGroup(placement));
  layout->addWidget(BuildProductGroup());
  layout->addWidget(BuildLimitsGroup());
  layout->addWidget(BuildOrganisationGroup());
  layout->addWidget(BuildButtons());
  setMinimumWidth(560);

  Show(current);
  NormBaseBox->setFocus();
}

// Creates the norm selector and, from one table, the four coefficient rows. Each row gets an edit
// with its "по умолчанию" box beside it and the rule of its default beneath. The values are left
// empty here and filled later by Show.
QGroupBox* DesignSettingsDialog::BuildNormsGroup(const NormLossInputs& placement) {
  auto* norms =
      new QGroupBox(QStringLiteral("База норм (расчет по нормам плотности теплового потока)"), this);
  // The position of an item is its meaning: index 0 is the built-in norms and index 1 is SP 61.
  // Show, Read and CoefficientToggled compare against these numbers, so inserting or reordering
  // items means changing all three.
  NormBaseBox = new QComboBox(norms);
  NameControl(NormBaseBox, "NormBaseBox");
  NameComboBoxForScreenReaders(NormBaseBox, QStringLiteral("Нормы"));
  NormBaseBox->addItem(QStringLiteral("СНиП 2.04.14-88 (встроенные таблицы)"));
  NormBaseBox->addItem(QStringLiteral("СП 61.13330.2012"));
  auto* normsForm = new QFormLayout(norms);
  normsForm->addRow(QStringLiteral("Нормы:"), NormBaseBox);
  // Connected after the items are added: the first addItem moves the index from -1 to 0, and the
  // slot would then reach coefficient rows whose widgets are still null.
  connect(NormBaseBox, &QComboBox::currentIndexChanged, this, &DesignSettingsDialog::NormBaseChanged);

  // Resolved once from the placement passed to the constructor; the defaults shown do not change
  // while the dialog is open.
  const Sp61Coefficients defaults = ResolveSp61Coefficients(placement, placement.surface == Surface::Pipe);
  struct RowText {
    const char* caption;
    const char* spokenName;  // what a screen reader calls the field
    const char* checkName;
    const char* editName;
    const char* rule;
    double defaultValue;
    const SettingRange* range;
  };
  // The order must match coefficients_ as Show and Read index it: supports, outer α, region,
  // channel region. The two region rows share one default and one range but are stored as separate
  // settings.
  const std::array<RowText, 4> rows = {{
      {"K, потери через опоры:", "K опор", "SupportsDefault", "SupportsEdit", kSupportsRule,
       defaults.supportFactor.value, &kSupportFactorRange},
      {"α, Вт/(м²·К):", "α", "AlphaDefault", "AlphaEdit", kAlphaRule, defaults.outerAlpha.value,
       &kOuterAlphaRange},
      {"K рег, район:", "K рег", "RegionDefault", "RegionEdit", kRegionRule, defaults.regionFactor.value,
       &kRegionFactorRange},
      {"K рег, канал:", "K рег канала", "ChannelRegionDefault", "ChannelRegionEdit", kChannelRegionRule,
       defaults.regionFactor.value, &kRegionFactorRange},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A reference into the member array, not a copy: the pointers, default and range stored
    // through it are used later by ShowCoefficient, CoefficientToggled and Read.
    CoefficientRow& row = coefficients_[i];
    const QString spoken = QString::fromUtf8(rows[i].spokenName);
    row.byDefault = new QCheckBox(QStringLiteral("по умолчанию"), norms);
    NameControl(row.byDefault, rows[i].checkName);
    // The four boxes have the same visible text, so the spoken name adds the coefficient to tell
    // them apart.
    row.byDefault->setAccessibleName(QStringLiteral("по умолчанию для ") + spoken);
    row.value = MakeEdit(norms, rows[i].editName);
    row.value->setAccessibleName(spoken);
    row.value->setAccessibleDescription(QString::fromUtf8(rows[i].rule));
    row.defaultValue = rows[i].defaultValue;
    row.range = rows[i].range;
    auto* line = new QHBoxLayout;
    line->addWidget(row.value, 1);
    line->addWidget(row.byDefault);
    normsForm->addRow(QString::fromUtf8(rows[i].caption), line);
    normsForm->addRow(MakeHint(norms, rows[i].rule));
    // The lambda may hold row by reference because it refers to an element of coefficients_, which
    // outlives this function and lasts as long as the dialog.
    connect(row.byDefault, &QCheckBox::toggled, this, [this, &row] { CoefficientToggled(row); });
  }
  return norms;
}

// Creates the fields for the product. Compaction and stock thicknesses are checked by Read, while
// the name and document are taken as free text.
QGroupBox* DesignSettingsDialog::BuildProductGroup() {
  auto* product = new QGroupBox(QStringLiteral("Изделие"), this);
  CompactionEdit = MakeEdit(product, "CompactionEdit");
  StockEdit = MakeEdit(product, "StockEdit");
  auto* productForm = new QFormLayout(product);
  productForm->addRow(QStringLiteral("Коэффициент уплотнения K c:"), CompactionEdit);
  productForm->addRow(QStringLiteral("Толщины изделия, мм (через пробел):"), StockEdit);
  EqualLayersBox = new QCheckBox(QStringLiteral("все слои одной толщины"), product);
  NameControl(EqualLayersBox, "EqualLayersBox");
  EqualLayersBox->setToolTip(QStringLiteral(
      "Иначе слои подбираются из разных толщин с наименьшей суммой (более толстые — снаружи)"));
  productForm->addRow(QStringLiteral("Слои:"), EqualLayersBox);
  ProductNameEdit = MakeEdit(product, "ProductNameEdit");
  ProductDocumentEdit = MakeEdit(product, "ProductDocumentEdit");
  productForm->addRow(QStringLiteral("Наименование (для спецификации):"), ProductNameEdit);
  productForm->addRow(QStringLiteral("Документ (ГОСТ, ТУ):"), ProductDocumentEdit);
  productForm->addRow(MakeHint(product, kProductNote));
  return product;
}

// Lays the four limits out as two rows of two, with the note below them across the full width.
QGroupBox* DesignSettingsDialog::BuildLimitsGroup() {
  auto* limits = new QGroupBox(QStringLiteral("Допустимая температура поверхности изоляции, °C"), this);
  auto* limitsGrid = new QGridLayout(limits);
  // The order must match kSurfaceLimitMembers, since Show and Read pair limitEdits_[i] with member
  // i.
  const std::array<std::pair<const char*, const char*>, 4> limitRows = {{
      {"в помещении, среда выше 100 °C:", "LimitIndoorsHotEdit"},
      {"в помещении, среда до 100 °C:", "LimitIndoorsEdit"},
      {"на воздухе, металлическое покрытие:", "LimitOutdoorsMetalEdit"},
      {"на воздухе, иное покрытие:", "LimitOutdoorsEdit"},
  }};
  for (std::size_t i = 0; i < limitRows.size(); ++i) {
    limitEdits_[i] = MakeEdit(limits, limitRows[i].second);
    auto* caption = new QLabel(QString::fromUtf8(limitRows[i].first), limits);
    caption->setBuddy(limitEdits_[i]);
    // The grid fills downwards first, and each limit takes two columns, caption and edit. So i = 1
    // gives row 1, column 0 with its edit in column 1, and i = 2 gives row 0, column 2 with its
    // edit in column 3.
    const int row = static_cast<int>(i % 2);
    const int column = static_cast<int>(i / 2) * 2;
    limitsGrid->addWidget(caption, row, column);
    limitsGrid->addWidget(limitEdits_[i], row, column + 1);
  }
  // Row 2 lies under both rows of limits, and the span of 4 covers both caption and edit pairs.
  // The temporary string lives until the end of this statement, long enough for MakeHint to copy
  // it.
  limitsGrid->addWidget(MakeHint(limits, SurfaceLimitNote().c_str()), 2, 0, 1, 4);
  return limits;
}

// These fields are free text without a check, so they may be left empty.
QGroupBox* DesignSettingsDialog::BuildOrganisationGroup() {
  auto* organisation = new QGroupBox(QStringLiteral("Организация (для печати)"), this);
  OrganisationEdit = MakeEdit(organisation, "OrganisationEdit");
  AddressEdit = MakeEdit(organisation, "AddressEdit");
  EngineerEdit = MakeEdit(organisation, "EngineerEdit");
  ProjectEdit = MakeEdit(organisation, "ProjectEdit");
  CodeEdit = MakeEdit(organisation, "CodeEdit");
  auto* organisationForm = new QFormLayout(organisation);
  organisationForm->addRow(QStringLiteral("Организация:"), OrganisationEdit);
  organisationForm->addRow(QStringLiteral("Адрес:"), AddressEdit);
  organisationForm->addRow(QStringLiteral("Инженер:"), EngineerEdit);
  organisationForm->addRow(QStringLiteral("Проект:"), ProjectEdit);
  organisationForm->addRow(QStringLiteral("Шифр документов:"), CodeEdit);
  return organisation;
}

QDialogButtonBox* DesignSettingsDialog::BuildButtons() {
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  QPushButton* defaultsButton = buttons->button(QDialogButtonBox::RestoreDefaults);
  ok->setText(QStringLiteral("OK"));
  cancel->setText(QStringLiteral("Отмена"));
  defaultsButton->setText(QStringLiteral("По умолчанию"));
  defaultsButton->setToolTip(
      QStringLiteral("Нормы и изделие — как по умолчанию; реквизиты организации, наименование и документ "
                     "изделия остаются"));
  NameControl(ok, "SettingsOk");
  NameControl(cancel, "SettingsCancel");
  NameControl(defaultsButton, "SettingsDefaults");
  connect(buttons, &QDialogButtonBox::accepted, this, &DesignSettingsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &DesignSettingsDialog::reject);
  // The restore button has the reset role, which makes the box emit neither accepted nor rejected,
  // so its own click is connected.
  connect(defaultsButton, &QPushButton::clicked, this, &DesignSettingsDialog::DefaultsClick);
  return buttons;
}

// Overwrites every control with the given settings; used both at opening and by DefaultsClick. It
// does not touch confirmed_.
void DesignSettingsDialog::Show(const DesignSettings& settings) {
  // Set before the coefficients, because CoefficientToggled reads the index to decide whether a
  // row is enabled.
  NormBaseBox->setCurrentIndex(settings.norms.base == NormBase::Sp61 ? 1 : 0);
  ShowCoefficient(coefficients_[0], settings.norms.supportFactor);
  ShowCoefficient(coefficients_[1], settings.norms.outerAlpha);
  ShowCoefficient(coefficients_[2], settings.norms.regionFactor);
  ShowCoefficient(coefficients_[3], settings.norms.channelRegionFactor);
  EqualLayersBox->setChecked(settings.equalLayers);
  for (std::size_t i = 0; i < limitEdits_.size(); ++i) {
    limitEdits_[i]->setText(FromUtf8(SettingNumberText(settings.surfaceLimits.*kSurfaceLimitMembers[i])));
  }
  CompactionEdit->setText(FromUtf8(SettingNumberText(settings.compaction)));
  StockEdit->setText(FromUtf8(StockThicknessesText(settings.stockThicknessesMm)));
  OrganisationEdit->setText(FromUtf8(settings.organisation.organisation));
  AddressEdit->setText(FromUtf8(settings.organisation.address));
  EngineerEdit->setText(FromUtf8(settings.organisation.engineer));
  ProjectEdit->setText(FromUtf8(settings.organisation.project));
  CodeEdit->setText(FromUtf8(settings.organisation.code));
  ProductNameEdit->setText(FromUtf8(settings.productName));
  ProductDocumentEdit->setText(FromUtf8(settings.productDocument));
  NormBaseChanged();
}

// An absent value means "use the default": the box is checked and the row's default shown. A
// present one unchecks the box and is shown as it is.
void DesignSettingsDialog::ShowCoefficient(CoefficientRow& row, const std::optional<double>& value) {
  row.byDefault->setChecked(!value.has_value());
  row.value->setText(FromUtf8(SettingNumberText(value.value_or(row.defaultValue))));
  // Called directly because toggled fires only on a change: a new check box starts unchecked, so
  // showing a user's value would emit nothing and leave the enabled state unset.
  CoefficientToggled(row);
}

// A default shows the value the code gives for mode 1's placement, and cannot be typed over.
void DesignSettingsDialog::CoefficientToggled(CoefficientRow& row) {
  const bool sp61 = NormBaseBox->currentIndex() == 1;
  row.byDefault->setEnabled(sp61);
  // The edit opens only under SP 61 with the box unchecked. Unchecking keeps the default as the
  // text, which gives the user a starting number to edit.
  row.value->setEnabled(sp61 && !row.byDefault->isChecked());
  // Checking the box replaces whatever was typed with the default; unchecking it again does not
  // bring the typed number back.
  if (row.byDefault->isChecked()) row.value->setText(FromUtf8(SettingNumberText(row.defaultValue)));
}

// The coefficients belong to SP 61: under the built-in norms they are not asked.
void DesignSettingsDialog::NormBaseChanged() {
  for (CoefficientRow& row : coefficients_) CoefficientToggled(row);
}

// Refills the dialog only: nothing is saved until OK, and Cancel still drops the change. The texts
// to keep are copied out of the controls first, because Show overwrites them all.
void DesignSettingsDialog::DefaultsClick() {
  DesignSettings defaults;
  // The organisation's details are the user's own: they stay as entered.
  defaults.organisation.organisation = OrganisationEdit->text().toStdString();
  defaults.organisation.address = AddressEdit->text().toStdString();
  defaults.organisation.engineer = EngineerEdit->text().toStdString();
  defaults.organisation.project = ProjectEdit->text().toStdString();
  defaults.organisation.code = CodeEdit->text().toStdString();
  defaults.productName = ProductNameEdit->text().toStdString();
  defaults.productDocument = ProductDocumentEdit->text().toStdString();
  Show(defaults);
}

// Checks the controls from top to bottom and stops at the first that fails. By then settings may
// be partly filled, so on false the caller must discard it, as accept does with its local value.
bool DesignSettingsDialog::Read(DesignSettings& settings) {
  std::string error;
  // Shows the text that the failing reader left in error, then moves the focus to its field. It
  // returns false so that a check can refuse and leave Read in one statement.
  const auto refuse = [&](QWidget* field) {
    ShowInformationBox(this, FromUtf8(error) + QStringLiteral("\nПараметры не сохранены."));
    field->setFocus();
    return false;
  };
  settings.norms.base = NormBaseBox->currentIndex() == 1 ? NormBase::Sp61 : NormBase::SnipBuiltIn;
  // Pointers into settings, in the order of coefficients_, so that one loop can handle all four.
  std::array<std::optional<double>*, 4> targets = {&settings.norms.supportFactor, &settings.norms.outerAlpha,
                                                   &settings.norms.regionFactor,
                                                   &settings.norms.channelRegionFactor};
  for (std::size_t i = 0; i < coefficients_.size(); ++i) {
    const CoefficientRow& row = coefficients_[i];
    // Stores no value rather than the number shown, so the default stays tied to the placement and
    // is not frozen at today's figure.
    if (row.byDefault->isChecked()) {
      targets[i]->reset();
      continue;
    }
    // This runs under the built-in norms too: a user's coefficient in a disabled row is still
    // checked and kept, ready for a return to SP 61.
    const auto value = ReadOptionalCoefficient(row.value->text().toStdString(), *row.range, &error);
    if (!value) return refuse(row.value);
    *targets[i] = *value;
  }
  const auto compaction = ReadSettingNumber(CompactionEdit->text().toStdString(), kCompactionRange, &error);
  if (!compaction) return refuse(CompactionEdit);
  settings.compaction = *compaction;
  auto stock = ReadStockThicknesses(StockEdit->text().toStdString(), &error);
  if (!stock) return refuse(StockEdit);
  settings.stockThicknessesMm = std::move(*stock);
  settings.equalLayers = EqualLayersBox->isChecked();
  for (std::size_t i = 0; i < limitEdits_.size(); ++i) {
    const auto limit = ReadSettingNumber(limitEdits_[i]->text().toStdString(), kSurfaceLimitRange, &error);
    if (!limit) return refuse(limitEdits_[i]);
    settings.surfaceLimits.*kSurfaceLimitMembers[i] = *limit;
  }
  // Surrounding blanks are dropped here, so text made only of blanks is stored as empty.
  settings.organisation.organisation = OrganisationEdit->text().trimmed().toStdString();
  settings.organisation.address = AddressEdit->text().trimmed().toStdString();
  settings.organisation.engineer = EngineerEdit->text().trimmed().toStdString();
  settings.organisation.project = ProjectEdit->text().trimmed().toStdString();
  settings.organisation.code = CodeEdit->text().trimmed().toStdString();
  settings.productName = ProductNameEdit->text().trimmed().toStdString();
  settings.productDocument = ProductDocumentEdit->text().trimmed().toStdString();
  return true;
}

// Both early returns skip QDialog::accept, which keeps the dialog open with the entries as typed.
void DesignSettingsDialog::accept() {
  // Starts from the defaults, not from confirmed_, so a setting that Read does not assign would be
  // saved at its default.
  DesignSettings entered;
  if (!Read(entered)) return;
  QString error;
  if (!SaveUserSettings(entered, &error)) {
    ShowInformationBox(this, error);
    return;
  }
  // Done only after the save succeeds, so Settings() never returns values that failed to be
  // stored.
  confirmed_ = std::move(entered);
  QDialog::accept();
}

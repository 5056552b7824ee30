#pragma once

#include <array>

#include <QDialog>

#include "engine/calc_inputs.h"
#include "fields/design_settings.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// «Параметры»: the norm base of mode 1 with its coefficients (each the code's default for the
// placement, shown, or the user's value), the product's compaction and stock thicknesses, and
// the organisation's details. OK checks every entry and saves the settings (user_settings.h);
// an entry that cannot be used is named in a message, and nothing is saved. «По умолчанию»
// returns the norms and the product to their defaults; the organisation's details, which have
// none, stay. Cancel and Esc change nothing.
class DesignSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // placement: mode 1's inputs as they stand, for the defaults the coefficients would take.
  DesignSettingsDialog(const DesignSettings& current, const NormLossInputs& placement,
                       QWidget* parent = nullptr);

  // The settings confirmed by OK (and saved).
  const DesignSettings& Settings() const { return confirmed_; }

  void accept() override;

 private:
  // One coefficient of SP 61: "по умолчанию" with the default shown, or the user's value.
  struct CoefficientRow {
    QCheckBox* byDefault = nullptr;
    QLineEdit* value = nullptr;
    double defaultValue = 0.0;
    const SettingRange* range = nullptr;
  };

  QGroupBox* BuildNormsGroup(const NormLossInputs& placement);
  QGroupBox* BuildProductGroup();
  QGroupBox* BuildLimitsGroup();
  QGroupBox* BuildOrganisationGroup();
  QDialogButtonBox* BuildButtons();
  void Show(const DesignSettings& settings);
  void ShowCoefficient(CoefficientRow& row, const std::optional<double>& value);
  void DefaultsClick();
  void NormBaseChanged();
  void CoefficientToggled(CoefficientRow& row);
  // The settings as entered, or false with the first entry that cannot be used focused and
  // named in a message.
  bool Read(DesignSettings& settings);

  QComboBox* NormBaseBox = nullptr;
  std::array<CoefficientRow, 4> coefficients_{};  // K, α, K_reg, K_reg of a channel
  QLineEdit* CompactionEdit = nullptr;
  QLineEdit* StockEdit = nullptr;
  QCheckBox* EqualLayersBox = nullptr;
  std::array<QLineEdit*, 4> limitEdits_{};  // the surface limits, in SurfaceLimits' order
  QLineEdit* OrganisationEdit = nullptr;
  QLineEdit* AddressEdit = nullptr;
  QLineEdit* EngineerEdit = nullptr;
  QLineEdit* ProjectEdit = nullptr;

  DesignSettings confirmed_;
};

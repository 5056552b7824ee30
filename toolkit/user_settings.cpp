#include "toolkit/user_settings.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>

namespace {

const QString kOrganisationFolder = QStringLiteral("lavior");
const QString kFileName = QStringLiteral("lavior");

const QString kBaseKey = QStringLiteral("norms/base");
const QString kSupportsKey = QStringLiteral("norms/k_supports");
const QString kAlphaKey = QStringLiteral("norms/alpha");
const QString kRegionKey = QStringLiteral("norms/k_region");
const QString kChannelRegionKey = QStringLiteral("norms/k_region_channel");
const QString kEqualLayersKey = QStringLiteral("product/equal_layers");
const QString kLimitIndoorsHotKey = QStringLiteral("surface_limits/indoors_hot_medium");
const QString kLimitIndoorsKey = QStringLiteral("surface_limits/indoors");
const QString kLimitOutdoorsMetalKey = QStringLiteral("surface_limits/outdoors_metal");
const QString kLimitOutdoorsKey = QStringLiteral("surface_limits/outdoors");
const QString kCompactionKey = QStringLiteral("product/compaction");
const QString kStockKey = QStringLiteral("product/stock_mm");
const QString kNameKey = QStringLiteral("organisation/name");
const QString kAddressKey = QStringLiteral("organisation/address");
const QString kEngineerKey = QStringLiteral("organisation/engineer");
const QString kProjectKey = QStringLiteral("organisation/project");

const QString kSnip = QStringLiteral("snip");
const QString kSp61 = QStringLiteral("sp61");

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisationFolder,
                                     kFileName);
}

// A stored number read back by the same rules the dialog reads a typed one, so a hand-edited
// value out of its range is the default, not a surprise.
std::optional<double> StoredNumber(const QSettings& settings, const QString& key, const SettingRange& range) {
  if (!settings.contains(key)) return std::nullopt;
  return ReadSettingNumber(settings.value(key).toString().toStdString(), range, nullptr);
}

QString NumberText(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void StoreOptional(QSettings& settings, const QString& key, const std::optional<double>& value) {
  if (value) {
    settings.setValue(key, NumberText(*value));
  } else {
    settings.remove(key);
  }
}

// Each surface limit with the key it is stored under.
std::array<std::pair<QString, double*>, 4> SurfaceLimitKeys(SurfaceLimits& limits) {
  return {{{kLimitIndoorsHotKey, &limits.indoorsHotMedium},
           {kLimitIndoorsKey, &limits.indoors},
           {kLimitOutdoorsMetalKey, &limits.outdoorsMetal},
           {kLimitOutdoorsKey, &limits.outdoors}}};
}

std::string StoredText(const QSettings& settings, const QString& key) {
  return settings.value(key).toString().toStdString();
}

}  // namespace

DesignSettings LoadUserSettings() {
  const std::unique_ptr<QSettings> file = OpenSettings();
  const QSettings& settings = *file;
  DesignSettings loaded;
  loaded.norms.base = settings.value(kBaseKey).toString() == kSp61 ? NormBase::Sp61 : NormBase::SnipBuiltIn;
  loaded.norms.supportFactor = StoredNumber(settings, kSupportsKey, kSupportFactorRange);
  loaded.norms.outerAlpha = StoredNumber(settings, kAlphaKey, kOuterAlphaRange);
  loaded.norms.regionFactor = StoredNumber(settings, kRegionKey, kRegionFactorRange);
  loaded.norms.channelRegionFactor = StoredNumber(settings, kChannelRegionKey, kRegionFactorRange);
  loaded.equalLayers = settings.value(kEqualLayersKey).toString() == QStringLiteral("1");
  for (const auto& [key, limit] : SurfaceLimitKeys(loaded.surfaceLimits)) {
    if (const auto stored = StoredNumber(settings, key, kSurfaceLimitRange)) *limit = *stored;
  }
  if (const auto compaction = StoredNumber(settings, kCompactionKey, kCompactionRange)) {
    loaded.compaction = *compaction;
  }
  if (settings.contains(kStockKey)) {
    if (auto stock = ReadStockThicknesses(StoredText(settings, kStockKey), nullptr)) {
      loaded.stockThicknessesMm = std::move(*stock);
    }
  }
  loaded.organisation.organisation = StoredText(settings, kNameKey);
  loaded.organisation.address = StoredText(settings, kAddressKey);
  loaded.organisation.engineer = StoredText(settings, kEngineerKey);
  loaded.organisation.project = StoredText(settings, kProjectKey);
  return loaded;
}

bool SaveUserSettings(const DesignSettings& values, QString* error) {
  const std::unique_ptr<QSettings> file = OpenSettings();
  QSettings& settings = *file;
  settings.setValue(kBaseKey, values.norms.base == NormBase::Sp61 ? kSp61 : kSnip);
  StoreOptional(settings, kSupportsKey, values.norms.supportFactor);
  StoreOptional(settings, kAlphaKey, values.norms.outerAlpha);
  StoreOptional(settings, kRegionKey, values.norms.regionFactor);
  StoreOptional(settings, kChannelRegionKey, values.norms.channelRegionFactor);
  settings.setValue(kEqualLayersKey, values.equalLayers ? QStringLiteral("1") : QStringLiteral("0"));
  SurfaceLimits limits = values.surfaceLimits;
  for (const auto& [key, limit] : SurfaceLimitKeys(limits)) settings.setValue(key, NumberText(*limit));
  settings.setValue(kCompactionKey, NumberText(values.compaction));
  QStringList stock;
  for (double thickness : values.stockThicknessesMm) stock << NumberText(thickness);
  settings.setValue(kStockKey, stock.join(QLatin1Char(' ')));
  settings.setValue(kNameKey, QString::fromStdString(values.organisation.organisation));
  settings.setValue(kAddressKey, QString::fromStdString(values.organisation.address));
  settings.setValue(kEngineerKey, QString::fromStdString(values.organisation.engineer));
  settings.setValue(kProjectKey, QString::fromStdString(values.organisation.project));
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  if (error != nullptr)
    *error = QStringLiteral("Не удалось записать параметры в файл %1").arg(settings.fileName());
  return false;
}

QString UserSettingsFile() {
  return OpenSettings()->fileName();
}

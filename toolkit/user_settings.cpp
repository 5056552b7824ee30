/*
 * Keeps the user's settings in an INI file and turns them into a DesignSettings and back. Loading
 * starts from the defaults and replaces a field only with a stored value that passes its check;
 * what is refused or altered is noted as a line in the caller's list, which SettingsSetAsideText
 * turns into one message. Saving writes the same keys, so a key or number format changed on one
 * side must change on the other. Each call opens its own QSettings, and no settings are cached
 * here between calls.
 */
#include "toolkit/user_settings.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>

#include "engine/quoted_excerpt.h"

namespace {

const QString kOrganisationFolder = QStringLiteral("lavior");
const QString kFileName = QStringLiteral("lavior");
const QString kWindowStateFileName = QStringLiteral("window-state");

// In each key the part before the slash is the INI section and the rest is the name inside it.
// These strings are the file format: renaming one makes values already saved under the old name go
// unread.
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
const QString kCodeKey = QStringLiteral("organisation/code");
const QString kProductNameKey = QStringLiteral("product/name");
const QString kProductDocumentKey = QStringLiteral("product/document");

const QString kSnip = QStringLiteral("snip");
const QString kSp61 = QStringLiteral("sp61");

// QSettings cannot be copied, so it is handed over by pointer; the caller owns it, and its
// destructor writes out pending changes.
std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisationFolder,
                                     kFileName);
}

// A value of the file set aside: its key, and why in the dialog's words.
void SetAside(QStringList* setAside, const QString& key, const std::string& why) {
  // A null list means that the caller wants no report; the value is still replaced or corrected.
  if (setAside != nullptr) setAside->append(key + QStringLiteral(": ") + QString::fromStdString(why));
}

// A stored number read back by the same rules the dialog reads a typed one, so a hand-edited
// value out of its range is the default, and said, not a surprise.
std::optional<double> StoredNumber(const QSettings& settings, const QString& key, const SettingRange& range,
                                   QStringList* setAside) {
  // An absent key and a refused value both give nullopt, but only the refused one is reported, so
  // a new user with no file sees no complaints.
  if (!settings.contains(key)) return std::nullopt;
  std::string why;
  const QString text = settings.value(key).toString();
  const std::optional<double> value = ReadSettingNumber(QuotedExcerpt(text.toStdString()), range, &why);
  if (!value) SetAside(setAside, key, why);
  return value;
}

// The shortest text that reads back as the same double: 0.1 is stored as "0.1", not with a tail of
// digits. QString::number ignores the user's locale, so the separator is always a point.
QString NumberText(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// An empty optional removes its key, because a number left from an earlier save would otherwise
// come back at the next load.
void StoreOptional(QSettings& settings, const QString& key, const std::optional<double>& value) {
  if (value) {
    settings.setValue(key, NumberText(*value));
  } else {
    settings.remove(key);
  }
}

// Each surface limit with the key it is stored under.
std::array<std::pair<QString, double*>, 4> SurfaceLimitKeys(SurfaceLimits& limits) {
  // Keys are paired with kSurfaceLimitMembers by index, so both must keep the same order; swapping
  // two keys here would silently exchange their limits. The pointers lead into the caller's
  // SurfaceLimits and are valid only as long as it is.
  const std::array<QString, 4> keys = {kLimitIndoorsHotKey, kLimitIndoorsKey, kLimitOutdoorsMetalKey,
                                       kLimitOutdoorsKey};
  std::array<std::pair<QString, double*>, 4> pairs;
  for (std::size_t i = 0; i < keys.size(); ++i) pairs[i] = {keys[i], &(limits.*kSurfaceLimitMembers[i])};
  return pairs;
}

// A text as the dialog's one-line fields hold it: control characters (a line break, a NUL) a
// hand edit put there are taken out, and said.
std::string StoredText(const QSettings& settings, const QString& key, QStringList* setAside = nullptr) {
  // A missing key reads as an empty text. Removing characters shortens the text, which is how a
  // change is noticed: "ab", a line break and "cd" are five characters before and four after.
  QString text = settings.value(key).toString();
  const qsizetype length = text.size();
  text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  if (text.size() != length) SetAside(setAside, key, "управляющие символы убраны из текста");
  return text.toStdString();
}

}  // namespace

DesignSettings LoadUserSettings(QStringList* setAside) {
  const std::unique_ptr<QSettings> file = OpenSettings();
  const QSettings& settings = *file;
  // Holds the defaults from here on; the steps below that find nothing usable for a number or the
  // stock list leave them in place.
  DesignSettings loaded;
  const QString base = settings.value(kBaseKey).toString();
  loaded.norms.base = base == kSp61 ? NormBase::Sp61 : NormBase::SnipBuiltIn;
  // An unknown word has already become snip above; this test only decides whether to say so. A
  // missing key is left out, being the normal state before the first save.
  if (settings.contains(kBaseKey) && base != kSp61 && base != kSnip) {
    SetAside(setAside, kBaseKey,
             "«" + QuotedExcerpt(base.toStdString()) + "» — не snip и не sp61; нормы — snip");
  }
  // These four fields are optionals, so nullopt is stored as it is and means the default of the
  // chosen norms. The limits and the compaction below are plain numbers and are assigned only when
  // a value was read.
  loaded.norms.supportFactor = StoredNumber(settings, kSupportsKey, kSupportFactorRange, setAside);
  loaded.norms.outerAlpha = StoredNumber(settings, kAlphaKey, kOuterAlphaRange, setAside);
  loaded.norms.regionFactor = StoredNumber(settings, kRegionKey, kRegionFactorRange, setAside);
  loaded.norms.channelRegionFactor = StoredNumber(settings, kChannelRegionKey, kRegionFactorRange, setAside);
  // Only the exact text "1" switches this on; a missing key or any other text gives false without
  // a report.
  loaded.equalLayers = settings.value(kEqualLayersKey).toString() == QStringLiteral("1");
  for (const auto& [key, limit] : SurfaceLimitKeys(loaded.surfaceLimits)) {
    if (const auto stored = StoredNumber(settings, key, kSurfaceLimitRange, setAside)) *limit = *stored;
  }
  if (const auto compaction = StoredNumber(settings, kCompactionKey, kCompactionRange, setAside)) {
    loaded.compaction = *compaction;
  }
  // Without this test a missing key would be parsed as an empty text instead of simply keeping the
  // default list.
  if (settings.contains(kStockKey)) {
    std::string why;
    if (auto stock = ReadStockThicknesses(QuotedExcerpt(StoredText(settings, kStockKey)), &why)) {
      loaded.stockThicknessesMm = std::move(*stock);
    } else {
      SetAside(setAside, kStockKey, why);
    }
  }
  loaded.organisation.organisation = StoredText(settings, kNameKey, setAside);
  loaded.organisation.address = StoredText(settings, kAddressKey, setAside);
  loaded.organisation.engineer = StoredText(settings, kEngineerKey, setAside);
  loaded.organisation.project = StoredText(settings, kProjectKey, setAside);
  loaded.organisation.code = StoredText(settings, kCodeKey, setAside);
  // A missing key keeps the default product name, while a name saved as empty stays empty. The
  // other texts are read without this test, so for them a missing key gives an empty text.
  if (settings.contains(kProductNameKey)) loaded.productName = StoredText(settings, kProductNameKey, setAside);
  loaded.productDocument = StoredText(settings, kProductDocumentKey, setAside);
  return loaded;
}

// The file name is put in by arg() before the list is appended, so a "%1" inside a refused value
// is not taken for a placeholder.
QString SettingsSetAsideText(const QStringList& setAside) {
  return QStringLiteral(
             "Не все значения из файла параметров «%1» приняты; вместо них действуют значения "
             "по умолчанию. Исправьте их в окне «Параметры».\n")
             .arg(UserSettingsFile()) +
         setAside.join(QLatin1Char('\n'));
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
  // SurfaceLimitKeys hands out writable pointers, so it is given a copy rather than the const
  // settings.
  SurfaceLimits limits = values.surfaceLimits;
  for (const auto& [key, limit] : SurfaceLimitKeys(limits)) settings.setValue(key, NumberText(*limit));
  settings.setValue(kCompactionKey, NumberText(values.compaction));
  QStringList stock;
  for (double thickness : values.stockThicknessesMm) stock << NumberText(thickness);
  // Thicknesses of 40, 50 and 60 are stored as "40 50 60", the form ReadStockThicknesses is given
  // on loading.
  settings.setValue(kStockKey, stock.join(QLatin1Char(' ')));
  settings.setValue(kNameKey, QString::fromStdString(values.organisation.organisation));
  settings.setValue(kAddressKey, QString::fromStdString(values.organisation.address));
  settings.setValue(kEngineerKey, QString::fromStdString(values.organisation.engineer));
  settings.setValue(kProjectKey, QString::fromStdString(values.organisation.project));
  settings.setValue(kCodeKey, QString::fromStdString(values.organisation.code));
  settings.setValue(kProductNameKey, QString::fromStdString(values.productName));
  settings.setValue(kProductDocumentKey, QString::fromStdString(values.productDocument));
  // setValue() only changes the copy in memory. The file is written here, so status() must be
  // asked afterwards; before it, a failed write would not show yet.
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  if (error != nullptr)
    *error = QStringLiteral("Не удалось записать параметры в файл %1").arg(settings.fileName());
  return false;
}

// The object is opened only to ask for its path; nothing is written.
QString UserSettingsFile() {
  return OpenSettings()->fileName();
}

// A separate file in the same folder, so window sizes and the like never mix with the keys above;
// the caller owns the object.
std::unique_ptr<QSettings> OpenWindowState() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisationFolder,
                                     kWindowStateFileName);
}

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/callbacks.h"
#include "platform/core/ordered_map.h"
#include "platform/data/type.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/component.h"

namespace tamsel {

class DataFileRead;

/// The one source of translated texts, made before the first scene from its resource template and
/// kept for the whole process. Before its first frame it picks the
/// language, reads that language's file from the read-only data folder and publishes its texts:
/// `Ready` turns true (its watchers run first), then `Loaded`, then `onLoaded` is raised, once.
/// A file that is missing or is no language file is reported with its path and the reason; the
/// flags then stay false and there are no texts for the rest of the process.
class LocalisationController final : public Component {
 public:
  /// Texts by key, exactly as the file spells the key; a text the file leaves out is none.
  using TranslationTable = OrderedMap<std::string, std::optional<std::string>>;

  /// The file, relative to the data folder, of a language without an entry of its own.
  std::string defaultLocalisationPath;
  /// The file of each language, by the host's language names ("English", "German", ...).
  OrderedMap<std::string, std::string> localisationPaths;
  /// When set, the language loaded whatever the system's is.
  std::string forceLanguage;

  static constexpr const char* TemplateName = "services/localisation_controller";
  static Ref<LocalisationController> Instance;
  /// Raised once, when the load has finished.
  static Callbacks<> onLoaded;

  /// Instantiates the template and keeps it across scene loads.
  static void Init();

  // Views of the instance; all but `Loaded` and `UsesSpaces` need one.
  static const TranslationTable& Translations();
  static const ReadOnlyReactive<bool>& Ready();
  static bool Loaded();
  static bool UsesSpaces();
  /// The text of `key`; a key that the loaded file lacks (every key before the load) throws a
  /// `KeyNotFoundError`.
  static const std::optional<std::string>& Translation(const std::string& key);

  void Created() override;
  void FirstFrame() override;

  static void Describe(Type<LocalisationController>& type);

 private:
  static LocalisationController& Checked();
  RoutineStep Load();
  void Publish(const DataFileRead& read);

  std::shared_ptr<ReactiveValue<bool>> _ready;
  TranslationTable _translations;
  bool _loaded = false;
  bool _usesSpaces = false;
};

}  // namespace tamsel

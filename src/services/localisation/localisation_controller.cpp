/*
 * Loads the texts of one language over several frames and offers them through static members that
 * look up the single instance. `Init` makes the object, `Created` registers it with empty state,
 * and `FirstFrame` starts the `Load` routine, which polls a file read and hands the finished one
 * to `Publish`. The static views differ before there is an instance: some throw through `Checked`,
 * others just answer false.
 */
#include "services/localisation/localisation_controller.h"

#include "platform/core/error.h"
#include "platform/data/resources.h"
#include "platform/host/data_file.h"
#include "platform/host/host.h"
#include "platform/scene/object.h"
#include "services/localisation/localisation_data.h"

namespace tamsel {

Ref<LocalisationController> LocalisationController::Instance;
Callbacks<> LocalisationController::onLoaded;

void LocalisationController::Init() {
  Object& object = Instantiate(Resources::Template(TemplateName));
  object.Keep();
}

LocalisationController& LocalisationController::Checked() {
  LocalisationController* instance = Instance.Get();
  if (!instance) throw NullReferenceError("There is no localisation controller.");
  return *instance;
}

const LocalisationController::TranslationTable& LocalisationController::Translations() {
  return Checked()._translations;
}

const ReadOnlyReactive<bool>& LocalisationController::Ready() { return *Checked()._ready; }

// Answers false without an instance, so it may be asked before `Init`.
bool LocalisationController::Loaded() {
  LocalisationController* instance = Instance.Get();
  return instance && instance->_loaded;
}

bool LocalisationController::UsesSpaces() {
  LocalisationController* instance = Instance.Get();
  return instance && instance->_usesSpaces;
}

const std::optional<std::string>& LocalisationController::Translation(const std::string& key) {
  // Only an absent key is an error. A key whose text the file left out is found and returns an
  // empty optional, which the caller has to handle.
  const std::optional<std::string>* found = Translations().Find(key);
  if (!found) {
    throw KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
  }
  return *found;
}

void LocalisationController::Created() {
  Instance = this;
  // `Ready` dereferences this pointer without a test; it relies on it being made in the same
  // method that sets `Instance`.
  _ready = std::make_shared<ReactiveValue<bool>>(false);
  _translations.Clear();
}

void LocalisationController::FirstFrame() { StartRoutine(Load()); }

RoutineStep LocalisationController::Load() {
  // The lambda keeps this handle between its steps. Null marks the first step, so the language is
  // chosen and the read started only once.
  std::shared_ptr<DataFileRead> read;
  return [this, read]() mutable -> Wait {
    bool finished = Guarded(
        [&] {
          if (!read) {
            // A forced name goes through the same table as the system's, so one without an entry
            // also ends at the default path.
            const std::string language =
                !forceLanguage.empty() ? forceLanguage : Host::Get().SystemLanguage();
            _loaded = false;
            const std::string* path = localisationPaths.Find(language);
            read = ReadDataFile(
                JoinDataPath(Host::Get().DataFolder(), path ? *path : defaultLocalisationPath));
          }
          // Tested in the step that starts the read as well, so a read that is done at once is
          // published without waiting a frame.
          if (read->Done()) Publish(*read);
        },
        [this] { return Path(); });
    // A failed load ends here, with its one report; the flags stay as they were.
    return finished && !read->Done() ? Wait::NextFrame() : Wait::Done();
  };
}

void LocalisationController::Describe(Type<LocalisationController>& type) {
  type.Field("defaultLocalisationPath", &LocalisationController::defaultLocalisationPath)
      .Field("localisationPaths", &LocalisationController::localisationPaths)
      .Field("forceLanguage", &LocalisationController::forceLanguage);
}

void LocalisationController::Publish(const DataFileRead& read) {
  LocalisationData data = LocalisationData::Parse(read.Text(), read.Location());
  // Assigning by key lets a later item replace an earlier one with the same key. Texts and
  // `_usesSpaces` are filled before `_ready` is set, because its watchers look up translations
  // straight away.
  for (LocalisationItem& item : data.items) _translations[item.key] = std::move(item.value);
  _usesSpaces = data.usesSpaces;
  _ready->Set(true);  // its watchers run while Loaded is still false
  _loaded = true;
  // Raised last, so listeners find `Loaded` already true.
  onLoaded.Invoke();
}

}  // namespace tamsel

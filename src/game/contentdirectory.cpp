// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/contentdirectory.h"

#include "game/keycontent.h"
#include "platform/system/debuglog.h"
#include "platform/system/systemdirectory.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>

namespace {

// "de_AT.UTF-8" adds "de_AT" and then "de"; "sr@latin" adds "sr". A name already in Languages is
// not added again, so the order is that of first mention.
void AddLanguage(std::vector<std::string>& Languages, std::string_view Locale)
{
    // "ll_CC.encoding@modifier": the encoding and the modifier do not choose the words.
    Locale = Locale.substr(0, Locale.find_first_of(".@"));
    if (Locale.empty() || Locale == "C" || Locale == "POSIX")
        return;
    const auto add = [&Languages](std::string_view Name) {
        if (std::find(Languages.begin(), Languages.end(), Name) == Languages.end())
            Languages.emplace_back(Name);
    };
    add(Locale);
    // Only '_' separates the country: "pt-BR" stays one name.
    if (const size_t country = Locale.find('_'); country != std::string_view::npos)
        add(Locale.substr(0, country));
}

// The trace hears a note on the choice at the first key and again whenever it changes (a set
// installed or removed while the game runs), not at every key. Each kind of note keeps its own
// Said, so that two kinds said at one key do not repeat each other at the next.
void SayWhenChanged(std::string& Said, const std::string& Note)
{
    // One mutex for every caller, so the compare and the store of Said happen together even when
    // two threads write a note at once.
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    if (Note != Said) {
        DebugLog(Note);
        Said = Note;
    }
}

} // namespace

TLocaleVariables DesktopLocale()
{
    // An unset variable gives a null pointer, which ContentLanguages skips.
    return { std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
        std::getenv("LANG") };
}

std::vector<std::string> ContentLanguages(const TLocaleVariables& Locale)
{
    std::vector<std::string> languages;
    if (Locale.Language) {
        // LANGUAGE "de_AT:fr" gives "de_AT", "de", "fr"; an empty part from "::" or a trailing ':'
        // is dropped by AddLanguage.
        std::string_view list = Locale.Language;
        while (!list.empty()) {
            const size_t colon = list.find(':');
            AddLanguage(languages, list.substr(0, colon));
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    for (const char* variable : { Locale.LcAll, Locale.LcMessages, Locale.Lang })
        if (variable)
            AddLanguage(languages, variable);
    // "en" comes last unless already named, so the result is never empty.
    AddLanguage(languages, "en");
    return languages;
}

std::filesystem::path ChooseContentDirectory(
    const std::filesystem::path& Base, const std::vector<std::string>& Languages)
{
    std::error_code error;
    // A TapsyV.ini directly in Base wins before any language; with the error_code overload a
    // failed check counts as absent.
    if (std::filesystem::exists(KeyContentFilePath(Base), error))
        return Base;
    // Languages "de_AT", "de", "en" with only Base/de and Base/en installed gives Base/de.
    for (const std::string& language : Languages) {
        const std::filesystem::path set = Base / language;
        if (std::filesystem::exists(KeyContentFilePath(set), error))
            return set;
    }
    return Base;
}

std::string ContentChoiceNote(const std::filesystem::path& Base,
    const std::vector<std::string>& Languages, const std::filesystem::path& Chosen)
{
    const std::string wanted = Languages.empty() ? std::string("en") : Languages.front();
    // Chosen is Base both for a content file of one's own and when no set was found; the file is
    // checked again to tell the two apart.
    if (Chosen == Base) {
        std::error_code error;
        if (std::filesystem::exists(KeyContentFilePath(Base), error))
            return "Content: the content file of one's own in " + Base.string();
        std::string tried;
        for (const std::string& language : Languages)
            tried += (tried.empty() ? "" : ", ") + language;
        return "Content: no content set in " + Base.string() + " (looked for " + tried
            + "); the keys show only their names";
    }
    const std::string taken = Chosen.filename().string();
    // "de" is the set of a desktop in "de_AT": the same language, no set is missing.
    if (taken == wanted || wanted.rfind(taken + "_", 0) == 0)
        return "Content: the set " + taken + " in " + Base.string();
    return "Content: the set " + wanted + " of the desktop's language is not installed in "
        + Base.string() + "; the game takes the set " + taken;
}

std::filesystem::path ContentDirectory()
{
    const char* configured = std::getenv("TAPSY_SYSTEM_DIR");
    // A variable that is set but empty counts as unset. When it is set, no language is chosen and
    // no note is written.
    if (configured && *configured)
        return SystemDirectory();
    const std::filesystem::path base = SystemDirectory();
    const std::vector<std::string> languages = ContentLanguages(DesktopLocale());
    const std::filesystem::path chosen = ChooseContentDirectory(base, languages);
    // This function's own last note: the trace gets a line only when the choice differs from the
    // one before.
    static std::string said;
    SayWhenChanged(said, ContentChoiceNote(base, languages, chosen));
    return chosen;
}

std::filesystem::path ContentDirectory(
    const std::string& Language, const std::filesystem::path& OwnFolder)
{
    // OwnFolder wins over Language and the desktop.
    if (!OwnFolder.empty())
        return OwnFolder;
    if (!Language.empty()) {
        const std::filesystem::path set = SystemDirectory() / Language;
        std::error_code error;
        if (std::filesystem::exists(KeyContentFilePath(set), error))
            return set;
        // A Said of its own, apart from the one ContentDirectory() keeps, so this note and the one
        // that call writes next do not reset each other.
        static std::string said;
        SayWhenChanged(said, "Content: the set " + Language + " chosen in the settings is not installed in "
            + SystemDirectory().string() + "; the game takes the desktop's language");
    }
    return ContentDirectory();
}

std::vector<std::string> InstalledContentSets(const std::filesystem::path& Base)
{
    std::vector<std::string> sets;
    std::error_code error;
    // Iteration stops at the first error, so a missing Base gives an empty list; entryError is per
    // entry, so an entry that fails only leaves itself out.
    for (std::filesystem::directory_iterator it(Base, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code entryError;
        if (it->is_directory(entryError)
            && std::filesystem::exists(KeyContentFilePath(it->path()), entryError))
            sets.push_back(it->path().filename().string());
    }
    // Sorted by std::string comparison: "pt_BR" comes before "ru", and upper-case names before
    // lower-case ones.
    std::sort(sets.begin(), sets.end());
    return sets;
}

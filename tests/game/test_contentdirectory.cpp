// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/contentdirectory.h"

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row: the four locale variables, null where unset, and the language list expected from them.
struct TLanguagesCase {
    const char* Name;
    TLocaleVariables Locale;
    std::vector<std::string> Expected;
};

// Every expected list keeps one rule: each entry gives its code with country, then the bare
// language, with encoding and @modifier cut off; a code already listed is dropped; "en" comes last
// unless already named. For ":de::de_AT" with LANG "de_AT.UTF-8": de, then de_AT (its bare de is a
// repeat), LANG adds nothing new, then en.
const TLanguagesCase LanguagesCases[] = {
    { "nothing set", {}, { "en" } },
    { "LANG with country and encoding", { nullptr, nullptr, nullptr, "de_DE.UTF-8" },
        { "de_DE", "de", "en" } },
    { "modifier dropped", { nullptr, nullptr, nullptr, "ca_ES@valencia" }, { "ca_ES", "ca", "en" } },
    { "LANGUAGE list first, in its order", { "pt_BR:fr", nullptr, nullptr, "de_DE.UTF-8" },
        { "pt_BR", "pt", "fr", "de_DE", "de", "en" } },
    { "LC_ALL before LC_MESSAGES before LANG", { nullptr, "sv_SE.UTF-8", "ru_RU.UTF-8", "it_IT" },
        { "sv_SE", "sv", "ru_RU", "ru", "it_IT", "it", "en" } },
    { "C and POSIX name no language", { "", "C.UTF-8", "POSIX", "C" }, { "en" } },
    { "empty entries and repeats", { ":de::de_AT", nullptr, nullptr, "de_AT.UTF-8" },
        { "de", "de_AT", "en" } },
    { "English already named", { nullptr, nullptr, nullptr, "en_GB.UTF-8" }, { "en_GB", "en" } },
};

TEST(ContentLanguages, FromTheLocaleVariables)
{
    for (const TLanguagesCase& c : LanguagesCases)
        EXPECT_EQ(ContentLanguages(c.Locale), c.Expected) << c.Name;
}

// Each test gets its own folder, named by process id and test name, emptied before the test and
// removed after it.
class ContentDirectoryChoice : public testing::Test {
protected:
    void SetUp() override
    {
        m_base = fs::temp_directory_path()
            / ("tapsy-content-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_base);
        fs::create_directories(m_base);
    }
    void TearDown() override { fs::remove_all(m_base); }
    // A folder counts as a set only when it holds TapsyV.ini; one key is enough.
    void MakeSet(const fs::path& Folder) const
    {
        fs::create_directories(Folder);
        std::ofstream(Folder / "TapsyV.ini") << "[VK_A]\nDisplay=A\n";
    }
    fs::path m_base;
};

TEST_F(ContentDirectoryChoice, TheFirstLanguageWithASet)
{
    MakeSet(m_base / "en");
    MakeSet(m_base / "de");
    fs::create_directories(m_base / "fr"); // a folder without a content file is no set
    // The languages' order decides, not the folders': fr has no content file, so de is taken
    // before en.
    EXPECT_EQ(ChooseContentDirectory(m_base, { "fr", "de", "en" }), m_base / "de");
    EXPECT_EQ(ChooseContentDirectory(m_base, { "ja", "en" }), m_base / "en");
}

TEST_F(ContentDirectoryChoice, AContentFileOfOnesOwnWins)
{
    MakeSet(m_base / "de");
    // The file in the base itself wins even over de, the first language that has a set.
    MakeSet(m_base);
    EXPECT_EQ(ChooseContentDirectory(m_base, { "de", "en" }), m_base);
}

TEST_F(ContentDirectoryChoice, NoSetAtAllLeavesTheSystemDirectory)
{
    // Without any set the base comes back, just as for a file of one's own; only the note tells
    // these two apart.
    EXPECT_EQ(ChooseContentDirectory(m_base, { "de", "en" }), m_base);
}

// What the trace says about the choice, for the sets a system directory holds.
TEST_F(ContentDirectoryChoice, TheTraceNamesTheSetWantedAndTheSetTaken)
{
    struct TCase {
        std::vector<std::string> Sets; // "." is a content file of one's own
        std::vector<std::string> Languages;
        std::string Expected; // BASE stands for the system directory
    };
    const TCase cases[] = {
        { { "en", "de" }, { "de", "en" }, "Content: the set de in BASE" },
        { { "en", "de" }, { "de_AT", "de", "en" }, "Content: the set de in BASE" },
        { { "en" }, { "it", "en" },
            "Content: the set it of the desktop's language is not installed in BASE; the game "
            "takes the set en" },
        { { "en", "fr" }, { "pt_BR", "pt", "fr", "en" },
            "Content: the set pt_BR of the desktop's language is not installed in BASE; the game "
            "takes the set fr" },
        { { "en", "." }, { "de", "en" }, "Content: the content file of one's own in BASE" },
        { {}, { "de", "en" },
            "Content: no content set in BASE (looked for de, en); the keys show only their names" },
    };
    for (const TCase& c : cases) {
        // Emptied per case, since the previous case's sets would otherwise still count.
        fs::remove_all(m_base);
        fs::create_directories(m_base);
        for (const std::string& set : c.Sets)
            MakeSet(set == "." ? m_base : m_base / set);
        std::string expected = c.Expected;
        // Each expected text names BASE once; that occurrence is swapped for the real path.
        expected.replace(expected.find("BASE"), 4, m_base.string());
        // The note is given the directory already chosen; for sets en and fr and languages pt_BR,
        // pt, fr, en it names pt_BR as wanted and fr as taken.
        EXPECT_EQ(ContentChoiceNote(m_base, c.Languages, ChooseContentDirectory(m_base, c.Languages)),
            expected)
            << c.Languages.front();
    }
}

TEST_F(ContentDirectoryChoice, TheConfiguredSystemDirectoryIsTakenAsItIs)
{
    MakeSet(m_base / "en");
    ::setenv("TAPSY_SYSTEM_DIR", m_base.c_str(), 1);
    EXPECT_EQ(ContentDirectory(), m_base);
    ::unsetenv("TAPSY_SYSTEM_DIR");
}

} // namespace

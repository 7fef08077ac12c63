// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The game window honouring the parent's settings at its start: the set of the chosen
// language, an own content folder (taken, or refused with a trace line), small letters, no
// automatic letters, the volume, and the time limit's goodbye with the keyboard still held.
// Each test runs in a process of its own, so SDL's disk file holds that test's sound only.
#include "game/contentcheck.h"
#include "game/contentdirectory.h"
#include "game/formmain.h"
#include "game/goodbye.h"
#include "platform/graphics/bitmap.h"
#include "platform/system/datetime.h"
#include "platform/system/gamesettings.h"
#include "platform/system/mediaplayer.h"
#include "platform/system/productidentity.h"
#include "platform/widgets/label.h"
#include "transition/transitionview.h"

#include "lib/disksound.h"
#include "lib/tonefile.h"
#include "lib/waituntil.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr TDateTime Millisecond = EncodeTime(0, 0, 0, 1);

// A set whose letter A says Word; every letter and digit key has a section, as the check wants.
void MakeSet(const fs::path& Folder, const std::string& Word, bool WithPicture = true)
{
    fs::create_directories(Folder / "TapsyData");
    TBitmap picture(30, 20);
    picture.Bitmap().Fill(RGB(0, 0, 255));
    picture.SaveToFile((Folder / "TapsyData" / "blue.bmp").string());
    WriteTone(Folder / "TapsyData" / "tone.wav", 5000); // still playing when a test listens
    std::ofstream ini(Folder / "TapsyV.ini");
    ini << "[VK_A]\r\nDisplay=A\r\nDesc=" << Word << "\r\nMusic=tone.wav\r\n";
    if (WithPicture)
        ini << "Picture=blue.bmp\r\n";
    else
        ini << "Picture=gone.bmp\r\n";
    for (char c = 'B'; c <= 'Z'; ++c)
        ini << "[VK_" << c << "]\r\nDisplay=" << c << "\r\n";
    for (char c = '0'; c <= '9'; ++c)
        ini << "[VK_" << c << "]\r\nDisplay=" << c << "\r\n";
    ini << "[VK_F1]\r\nDisplay=F1\r\nDesc=Function\r\n";
}

class ParentSettings : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_base = fs::path(m_dir.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            QString::fromStdString((m_base / "config").string()));
        MakeSet(m_base / "sets" / "en", "Apple");
        MakeSet(m_base / "sets" / "de", "Apfel");
        MakeSet(m_base / "own", "Anna's apple");
        MakeSet(m_base / "faulty", "Broken", false);
        setenv("TAPSY_SYSTEM_DIR", (m_base / "sets").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", DiskFile().c_str(), 1);
        fs::remove(DiskFile()); // an earlier test's sound is not this one's
        unsetenv("TAPSY_TIME_LIMIT_SECONDS");
        InitProductIdentity();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void TearDown() override
    {
        Form.reset();
        unsetenv("TAPSY_SYSTEM_DIR");
        unsetenv("TAPSY_TIME_LIMIT_SECONDS");
        TMediaPlayer::SetVolume(100);
    }

    static void Set(const char* Name, const QString& Value)
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tapsy"),
            QStringLiteral("Tapsy"))
            .setValue(GameSettingsGroup + u'/' + QLatin1String(Name), Value);
    }

    void Start()
    {
        Form = std::make_unique<TfrmMain>();
        Form->SetClock([this] { return Clock; });
        Form->TransitionView().SetThreaded(false);
        Form->TransitionView().SetExactTiming(false);
        Form->TransitionView().SetDelay(1);
        Form->TransitionView().SetStep(50);
    }

    void Press(uint16_t Key, TShiftState Shift = TShiftState())
    {
        Clock += 500 * Millisecond;
        Form->FormKeyDown(Form.get(), Key, Shift);
    }

    QString Name() const { return Form->findChild<TStaticText*>("m_textKeyName")->Caption(); }
    QString Desc() const { return Form->findChild<TStaticText*>("m_textKeyDesc")->Caption(); }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::remove(DiskFile(), ignored);
    }
    static fs::path DiskFile() { return DiskSoundFile("parentsettings"); }
    // The loudest sample the disk driver has written so far.
    static int Loudest()
    {
        int loudest = 0;
        for (const int16_t sample : DiskSamples(DiskFile().string()))
            loudest = std::max(loudest, std::abs(int(sample)));
        return loudest;
    }

    TDateTime Clock = Now() + 1.0;
    std::unique_ptr<TfrmMain> Form;
    fs::path m_base;

private:
    QTemporaryDir m_dir;
};

TEST_F(ParentSettings, TheChosenLanguageIsTheSetShown)
{
    const struct {
        const char* Language; // null: not set
        const char* Desc;
    } cases[] = {
        { "de", "Apfel" },
        { "en", "Apple" },
        // A set that is not installed leaves the choice to the desktop; the system directory
        // holds no content file of its own, so the key shows nothing.
        { "fr", "" },
    };
    for (const auto& c : cases) {
        Set("Language", QString::fromLatin1(c.Language));
        testing::internal::CaptureStderr();
        Start();
        Press('A');
        const std::string trace = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Desc(), QString::fromUtf8(c.Desc)) << c.Language;
        // The trace says which chosen set is missing.
        EXPECT_EQ(trace.find("the set " + std::string(c.Language) + " chosen in the settings is not installed")
                != std::string::npos,
            *c.Desc == 0)
            << trace;
        Form.reset();
    }
}

TEST_F(ParentSettings, AnOwnFolderIsTakenWhenItPassesTheCheckAndRefusedOtherwise)
{
    Set("ContentFolder", QString::fromStdString((m_base / "own").string()));
    Set("Language", QStringLiteral("de"));
    Start();
    EXPECT_EQ(Form->ShownContent(), m_base / "own");
    Press('A');
    EXPECT_EQ(Desc(), QStringLiteral("Anna's apple"));
    Form.reset();

    Set("ContentFolder", QString::fromStdString((m_base / "faulty").string()));
    testing::internal::CaptureStderr();
    Start();
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Form->ShownContent(), m_base / "sets" / "de");
    EXPECT_NE(trace.find("is not used"), std::string::npos) << trace;
    EXPECT_NE(trace.find("gone.bmp"), std::string::npos) << trace;
    Press('A');
    EXPECT_EQ(Desc(), QStringLiteral("Apfel"));
}

TEST_F(ParentSettings, SmallLettersNameTheLetterKeysOnly)
{
    Set("Language", QStringLiteral("en"));
    Set("SmallLetters", QStringLiteral("1"));
    Start();
    Press('A');
    EXPECT_EQ(Name(), QStringLiteral("a"));
    Press(0x70); // F1
    EXPECT_EQ(Name(), QStringLiteral("F1"));
    Form.reset();

    Set("SmallLetters", QStringLiteral("0"));
    Start();
    Press('A');
    EXPECT_EQ(Name(), QStringLiteral("A"));
}

TEST_F(ParentSettings, WithoutAutomaticLettersTheIdleDemoStaysOff)
{
    for (const char* value : { "1", "0" }) {
        Set("AutomaticLetters", QString::fromLatin1(value));
        Start();
        bool done = true;
        Form->ApplicationIdle(Form.get(), done);
        EXPECT_EQ(Form->IdleTimer().Enabled(), value[0] == '1') << value;
        Form.reset();
    }
}

TEST_F(ParentSettings, TheVolumeReachesTheSoundOutput)
{
    Set("Language", QStringLiteral("en"));
    Set("Volume", QStringLiteral("25"));
    Start();
    EXPECT_EQ(TMediaPlayer::Volume(), 25);
    Press('A');
    ASSERT_TRUE(Form->MusicPlaying());
    ASSERT_TRUE(WaitUntil([] { return Loudest() > 1000; }));
    // The tone is recorded at 8000; a quarter of it plays, never the whole.
    EXPECT_TRUE(WaitUntil([] { return Loudest() > 1500; }, 1000));
    EXPECT_LT(Loudest(), 3000);
}

TEST_F(ParentSettings, SoundOffLeavesTheOutputSilent)
{
    Set("Language", QStringLiteral("en"));
    Set("EnableMusic", QStringLiteral("0"));
    Start();
    Press('A');
    EXPECT_FALSE(Form->MusicPlaying());
    EXPECT_EQ(Desc(), QStringLiteral("Apple"));
    EXPECT_EQ(Loudest(), 0);
}

TEST_F(ParentSettings, TheTimeLimitEndsInTheGoodbyeWithTheKeyboardStillHeld)
{
    Set("Language", QStringLiteral("de"));
    Set("TimeLimit", QStringLiteral("5"));
    Start();
    EXPECT_TRUE(Form->TimeLimitTimer().isActive());
    EXPECT_EQ(Form->TimeLimitTimer().interval(), 5 * 60 * 1000);
    Form.reset();

    setenv("TAPSY_TIME_LIMIT_SECONDS", "1", 1);
    Start();
    Form->show();
    EXPECT_EQ(Form->ShownContent(), m_base / "sets" / "de");
    EXPECT_EQ(Loudest(), 0);
    ASSERT_TRUE(WaitUntil([this] { return Form->SaidGoodbye(); }, 5000));
    EXPECT_EQ(Name(), GoodbyeWords({ "de" }).Name);
    EXPECT_EQ(Name(), QStringLiteral("Tschüss!"));
    EXPECT_EQ(Desc(), GoodbyeWords({ "de" }).Desc);
    // The calm picture: most of the view is the dark blue night sky.
    const TGdiBitmap& frame = Form->TransitionView().ScreenBitmap();
    ASSERT_GT(frame.Width(), 0);
    long night = 0;
    for (int32_t y = 0; y < frame.Height(); ++y)
        for (int32_t x = 0; x < frame.Width(); ++x) {
            const uint32_t p = frame.Pixel(x, y);
            const int b = int(p & 0xFF), g = int((p >> 8) & 0xFF), r = int((p >> 16) & 0xFF);
            night += b > r + 30 && b > g + 25 && b < 130;
        }
    EXPECT_GT(night, long(frame.Width()) * frame.Height() / 2);
    // One soft chime: heard, well below full scale.
    EXPECT_TRUE(WaitUntil([] { return Loudest() > 1000; }));
    EXPECT_LT(Loudest(), 6000);

    // No key is answered now, nor a click, nor the idle demo.
    Press('B');
    Press(0x70);
    EXPECT_EQ(Name(), QStringLiteral("Tschüss!"));
    Form->FormMouseDown(Form.get(), Qt::LeftButton, TShiftState(), 10, 10);
    EXPECT_EQ(Name(), QStringLiteral("Tschüss!"));
    bool done = true;
    Form->ApplicationIdle(Form.get(), done);
    EXPECT_FALSE(Form->IdleTimer().Enabled());
    EXPECT_TRUE(Form->LockedDown());
    EXPECT_TRUE(Form->isVisible());

    // The grown-up's way out still works.
    uint16_t q = 'Q';
    Form->FormKeyDown(Form.get(), q, TShiftState(ssCtrl | ssAlt));
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->LockedDown());
}

} // namespace

namespace {

// A set may say goodbye itself: its "Goodbye" section's words and picture, not the drawn ones.
TEST_F(ParentSettings, ASetsOwnGoodbyeSectionIsShown)
{
    std::ofstream(m_base / "own" / "TapsyV.ini", std::ios::app)
        << "[Goodbye]\r\nDisplay=Bye Anna\r\nDesc=See you soon\r\nPicture=blue.bmp\r\n";
    Set("ContentFolder", QString::fromStdString((m_base / "own").string()));
    Set("EnableMusic", QStringLiteral("0"));
    setenv("TAPSY_TIME_LIMIT_SECONDS", "1", 1);
    Start();
    ASSERT_TRUE(WaitUntil([this] { return Form->SaidGoodbye(); }, 5000));
    EXPECT_EQ(Name(), QStringLiteral("Bye Anna"));
    EXPECT_EQ(Desc(), QStringLiteral("See you soon"));
    const TGdiBitmap& frame = Form->TransitionView().ScreenBitmap();
    ASSERT_EQ(frame.Width(), 30);
    EXPECT_EQ(frame.Pixel(15, 10), PixelFromColorRef(RGB(0, 0, 255)));
}

// The check of an own folder: each fault said in words that name what is wrong.
TEST_F(ParentSettings, TheContentCheckSaysWhatIsWrong)
{
    const fs::path own = m_base / "own";
    EXPECT_EQ(CheckContentFolder(own, TContentCheckDepth::FilesDecode), QStringList());
    EXPECT_EQ(CheckContentFolder(own, TContentCheckDepth::FilesExist), QStringList());

    const fs::path garbled = m_base / "garbled";
    MakeSet(garbled, "Garbled");
    std::ofstream(garbled / "TapsyData" / "blue.bmp") << "not a picture at all";
    std::ofstream(garbled / "TapsyData" / "tone.wav") << "not a sound at all";
    const fs::path sparse = m_base / "sparse";
    fs::create_directories(sparse);
    std::ofstream(sparse / "TapsyV.ini") << "[VK_A]\r\nDisplay=A\r\n[vk_b ]\r\nDisplay=B\r\n";

    const struct {
        fs::path Folder;
        TContentCheckDepth Depth;
        std::vector<QString> Said; // what the faults say, each in one of them
        qsizetype Faults;
    } cases[] = {
        { m_base / "nowhere", TContentCheckDepth::FilesExist, { "is not there" }, 1 },
        { m_base / "config", TContentCheckDepth::FilesExist, { "has no TapsyV.ini" }, 1 },
        { m_base / "faulty", TContentCheckDepth::FilesExist,
            { "The picture gone.bmp of [VK_A] is not in the folder TapsyData." }, 1 },
        // Section names without regard to case or blanks, as the game reads them.
        { sparse, TContentCheckDepth::FilesExist, { "VK_C, VK_D", "VK_9" }, 1 },
        { garbled, TContentCheckDepth::FilesExist, {}, 0 },
        { garbled, TContentCheckDepth::FilesDecode,
            { "The picture blue.bmp of [VK_A] cannot be shown",
                "The sound tone.wav of [VK_A] cannot be played" },
            2 },
    };
    fs::create_directories(m_base / "config");
    for (const auto& c : cases) {
        const QStringList faults = CheckContentFolder(c.Folder, c.Depth);
        EXPECT_EQ(faults.size(), c.Faults) << c.Folder << ": " << faults.join(u'|').toStdString();
        for (const QString& said : c.Said)
            EXPECT_TRUE(faults.join(u'\n').contains(said))
                << c.Folder << " should say \"" << said.toStdString()
                << "\": " << faults.join(u'|').toStdString();
    }

    // Many faults: a dozen lines, the last one counting the rest.
    const fs::path many = m_base / "many";
    fs::create_directories(many);
    {
        std::ofstream ini(many / "TapsyV.ini");
        for (char c = 'A'; c <= 'Z'; ++c)
            ini << "[VK_" << c << "]\r\nPicture=" << c << ".bmp\r\n";
        for (char c = '0'; c <= '9'; ++c)
            ini << "[VK_" << c << "]\r\n";
    }
    const QStringList faults = CheckContentFolder(many, TContentCheckDepth::FilesExist);
    ASSERT_EQ(faults.size(), 12);
    EXPECT_EQ(faults.last(), QStringLiteral("And 15 more."));
}

} // namespace

/*
 * Tests how RichTextBox loads and saves files, checked against bytes written into a QTemporaryDir
 * and read back with vbtest::ReadBytes. The plain-text cases cover detecting the encoding and line
 * ends, exact round trips, the mixed-line-end and binary flags from DecodeText, refusing anything
 * but regular files, FileStamp with ChangedOnDisk, and saves that fail or must write in place. The
 * rich-text cases run ReadRtf into setContent and probe styles through Find and the Sel getters.
 * Written RTF is compared with the original through a comparison that ignores how each style table
 * is numbered.
 */
#include "support/Files.h"
#include "platform/RichTextBox.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vb;

namespace {

// An ASSERT in a void helper returns only from the helper, so a failed write shows as a failure
// but the calling test still runs on. An empty result from WriteBytes counts as the failure.
void writeAll(const QString& path, const QByteArray& bytes)
{
    ASSERT_FALSE(vbtest::WriteBytes(path, bytes).isEmpty());
}

} // namespace

TEST(TextFile, FilesRoundTripByteForByteThroughTheEditor)
{
    // The file's bytes, the encoding and line-end style LoadFile must detect, and the text the
    // editor shows. That text always ends lines with \r\n, whatever the file uses.
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding::Kind kind;
        TextEncoding::LineEnds ends;
        QString text; // as the editor shows it
    };
    // Some cases rest on fallback detection. The BOM case whose next bytes (\xC3 then '(') are not
    // valid UTF-8 falls back to Windows-1252 and keeps the BOM bytes as text. The BOM-less UTF-16
    // cases must be recognised from where their NUL bytes fall. 0x81 and 0x9D, which 1252 leaves
    // unassigned, come back as U+0081 and U+009D, so they survive the save.
    const Case cases[] = {
        {"utf8 lf", "caf\xC3\xA9 <b>\xE2\x82\xAC</b>\nline 2\n", TextEncoding::Utf8, TextEncoding::LF,
         QString::fromUtf8("caf\xC3\xA9 <b>\xE2\x82\xAC</b>\r\nline 2\r\n")},
        {"utf8 bom crlf", "\xEF\xBB\xBFone\r\ntwo", TextEncoding::Utf8Bom, TextEncoding::CRLF, "one\r\ntwo"},
        {"1252 crlf", "na\xEFve \x80 \x93quoted\x94\r\n\x81\x9D\xFF", TextEncoding::Windows1252, TextEncoding::CRLF,
         QString::fromUtf16(u"na\u00EFve \u20AC \u201Cquoted\u201D\r\n\u0081\u009D\u00FF")},
        {"cr only", "a\rb\r", TextEncoding::Utf8, TextEncoding::CR, "a\r\nb\r\n"},
        {"no line end", "x", TextEncoding::Utf8, TextEncoding::LF, "x"},
        {"empty", "", TextEncoding::Utf8, TextEncoding::LF, ""},
        {"utf16 le", QByteArray("\xFF\xFEh\0i\0\r\0\n\0\xAC\x20", 12), TextEncoding::Utf16LE, TextEncoding::CRLF,
         QString::fromUtf16(u"hi\r\n\u20AC")},
        {"utf16 be", QByteArray("\xFE\xFF\0a\0\n", 6), TextEncoding::Utf16BE, TextEncoding::LF, "a\r\n"},
        {"invalid utf8 bom", "\xEF\xBB\xBF\xC3(", TextEncoding::Windows1252, TextEncoding::LF,
         QString::fromUtf16(u"\u00EF\u00BB\u00BF\u00C3(")},
        {"utf16 le without bom", QByteArray("<\0b\0>\0\r\0\n\0\xE9\0!\0", 14), TextEncoding::Utf16LE,
         TextEncoding::CRLF, QString::fromUtf16(u"<b>\r\n\u00E9!")},
        {"utf16 be without bom", QByteArray("\0<\0p\0>\0\n\0x", 10), TextEncoding::Utf16BE,
         TextEncoding::LF, "<p>\r\nx"},
        // Mixed line ends come back in the style of most lines.
        {"mixed, mostly lf", "a\r\nb\nc\nd\r", TextEncoding::Utf8, TextEncoding::LF, "a\r\nb\r\nc\r\nd\r\n"},
    };
    QTemporaryDir dir;
    // One pass per case does both load and save. Because SaveFile keeps the detected encoding and
    // line ends, every case except the mixed one must write back its exact input bytes.
    for (const Case& c : cases) {
        const QString in = dir.filePath("in.txt"), out = dir.filePath("out.txt");
        writeAll(in, c.bytes);
        RichTextBox box;
        QString error;
        ASSERT_TRUE(box.LoadFile(in, &error)) << error.toStdString();
        EXPECT_EQ(box.Text(), c.text) << c.name;
        EXPECT_EQ(box.Encoding().kind, c.kind) << c.name;
        EXPECT_EQ(box.Encoding().lineEnds, c.ends) << c.name;
        ASSERT_TRUE(box.SaveFile(out, &error)) << error.toStdString();
        // In "a\r\nb\nc\nd\r" there are two LF, one CRLF and one CR, so LF wins. Every line end is
        // then written as \n, and the output differs from the input.
        if (QByteArray(c.name).startsWith("mixed"))
            EXPECT_EQ(vbtest::ReadBytes(out), "a\nb\nc\nd\n") << c.name;
        else
            EXPECT_EQ(vbtest::ReadBytes(out), c.bytes) << c.name;
    }
}

TEST(TextFile, MixedLineEndsAndBinaryContentAreReported)
{
    // In the tie case "a\rb\n" there is one CR and one LF, and the first one seen decides, as the
    // last check confirms with CR. NUL bytes laid out like UTF-16 text do not make content binary,
    // while bytes 0x01 to 0x06 do.
    const struct { const char* name; QByteArray bytes; bool mixed; bool binary; } cases[] = {
        {"uniform", "a\r\nb\r\n", false, false},
        {"mixed", "a\r\nb\nc\r\n", true, false},
        {"tie keeps the first", "a\rb\n", true, false},
        {"nul bytes", QByteArray("GIF89a\0\0\x01\0", 10), false, true},
        {"control characters", "\x01\x02\x03\x04abc\x05\x06", false, true},
        {"utf16 text is not binary", QByteArray("a\0b\0c\0d\0", 8), false, false},
        {"tabs, form feeds and escapes are text", "a\tb\x0C\x1B[0m", false, false},
    };
    for (const auto& c : cases) {
        const DecodedText d = DecodeText(c.bytes);
        EXPECT_EQ(d.mixedLineEnds, c.mixed) << c.name;
        EXPECT_EQ(d.binary, c.binary) << c.name;
    }
    EXPECT_EQ(DecodeText("a\rb\n").encoding.lineEnds, TextEncoding::CR);
}

// Only regular files are read; a FIFO with no writer is refused at once instead of hanging.
TEST(TextFile, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    // A plain open of a FIFO for reading blocks until a writer appears, so LoadFile must reject
    // the path without reading from it. Otherwise this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct { QString path; const char* why; } cases[] = {
        {fifo, "not a regular file"},
        {dir.path(), "folder"},
        {"/dev/null", "not a regular file"},
        {dir.filePath("missing.htm"), "No such file"},
    };
    // Every refusal must both name the path and give a reason. A folder is worded apart from other
    // non-regular files, and a missing file carries the system's "No such file" text.
    for (const auto& c : cases) {
        RichTextBox box;
        QString error;
        EXPECT_FALSE(box.LoadFile(c.path, &error)) << c.path.toStdString();
        EXPECT_TRUE(error.contains(c.why)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
    }
}

// A save can tell whether something else wrote the file since this box read or wrote it;
// a file only touched, with the same bytes, has not changed.
TEST(TextFile, ChangesOnDiskAreNoticed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    writeAll(path, "<p>one</p>");
    RichTextBox box;
    ASSERT_TRUE(box.LoadFile(path));
    // A stamp taken at load time matches the file it was taken from.
    EXPECT_FALSE(ChangedOnDisk(path, box.FileStamp()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Only the modification time moves here and the bytes stay the same. The stamp must therefore
    // look beyond the time, or this touch would count as a change.
    f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    f.close();
    EXPECT_FALSE(ChangedOnDisk(path, box.FileStamp())) << "touched only";
    writeAll(path, "<p>two</p>");
    QFile g(path);
    ASSERT_TRUE(g.open(QIODevice::ReadWrite));
    g.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    g.close();
    // The new bytes have the same length as the old ones and a later time, so only a comparison of
    // content or time can see this change, not one of size.
    EXPECT_TRUE(ChangedOnDisk(path, box.FileStamp())) << "same size, new bytes";
    // SaveFile refreshes FileStamp, so the box's own write is not reported as someone else's
    // change.
    ASSERT_TRUE(box.SaveFile(path));
    EXPECT_FALSE(ChangedOnDisk(path, box.FileStamp())) << "our own write is known";
    QFile::remove(path);
    EXPECT_TRUE(ChangedOnDisk(path, box.FileStamp())) << "deleted";
}

// A writable file in a folder that takes no new files is saved in place.
TEST(TextFile, AWritableFileInALockedFolderIsSavedInPlace)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    QDir().mkpath(folder);
    const QString path = folder + "/page.htm";
    writeAll(path, "old");
    // With no write permission the folder cannot take a new file. The save can then succeed only
    // by writing into the existing, writable file.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    RichTextBox box;
    box.setText("new");
    QString error;
    EXPECT_TRUE(box.SaveFile(path, &error)) << error.toStdString();
    // Write permission is restored before the check so that QTemporaryDir can delete the folder
    // even if the check fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(vbtest::ReadBytes(path), "new");
}

TEST(TextFile, NewTextIsUtf8WithLfAndUnencodableTextIsNotLost)
{
    QTemporaryDir dir;
    RichTextBox box;
    // A box that has never loaded a file has no detected encoding. Its save is UTF-8 without a
    // BOM, with each \r\n written as \n, as the expected bytes show.
    box.setText("new\r\n\u20AC \u4E2D");
    ASSERT_TRUE(box.SaveFile(dir.filePath("new.htm")));
    EXPECT_EQ(vbtest::ReadBytes(dir.filePath("new.htm")), QByteArray("new\n\xE2\x82\xAC \xE4\xB8\xAD"));

    // A Windows-1252 file that now holds a character 1252 cannot carry is written as UTF-8.
    writeAll(dir.filePath("old.txt"), "caf\xE9\r\n");
    ASSERT_TRUE(box.LoadFile(dir.filePath("old.txt")));
    // Putting the caret at Length() makes setSelText append, so the 1252 text before it stays as
    // it was.
    box.setSelStart(box.Length());
    box.setSelText(QString::fromUtf16(u"\u4E2D"));
    ASSERT_TRUE(box.SaveFile(dir.filePath("old.txt")));
    // Since 1252 cannot encode U+4E2D, the whole file turns to UTF-8: 0xE9 becomes C3 A9, while
    // the CRLF line end is kept. The box's Encoding follows the change, as the next two checks
    // require.
    EXPECT_EQ(vbtest::ReadBytes(dir.filePath("old.txt")), QByteArray("caf\xC3\xA9\r\n\xE4\xB8\xAD"));
    EXPECT_EQ(box.Encoding().kind, TextEncoding::Utf8);
    EXPECT_EQ(box.Encoding().lineEnds, TextEncoding::CRLF);
}

TEST(TextFile, FailuresAreReportedAndKeepTheOldFile)
{
    QTemporaryDir dir;
    RichTextBox box;
    box.setText("kept");
    QString error;
    // A failed load must leave the box's current text untouched.
    EXPECT_FALSE(box.LoadFile(dir.filePath("missing.htm"), &error));
    EXPECT_TRUE(error.contains("missing.htm")) << error.toStdString();
    EXPECT_EQ(box.Text(), "kept");

    // Saving into a folder that cannot be written fails and leaves the file as it was.
    const QString sub = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkdir(sub));
    writeAll(sub + "/page.htm", "old contents");
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    error.clear();
    const bool saved = box.SaveFile(sub + "/page.htm", &error);
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A user that ignores permissions can still write into the read-only folder. Either outcome is
    // accepted, but never a partly written file.
    if (!saved) {
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(vbtest::ReadBytes(sub + "/page.htm"), "old contents");
    } else {
        // Running as a user that ignores permissions: the write must then be complete.
        EXPECT_EQ(vbtest::ReadBytes(sub + "/page.htm"), "kept");
    }
    error.clear();
    // Loading a folder fails in the same way and also leaves the text as it was.
    EXPECT_FALSE(box.LoadFile(dir.path(), &error)); // a folder is no document
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(box.Text(), "kept");
    // When the folder does not exist, the error names the file being saved.
    EXPECT_FALSE(box.SaveFile(dir.filePath("no/such/folder/x.htm"), &error));
    EXPECT_TRUE(error.contains("x.htm")) << error.toStdString();
}

TEST(RtfReader, ReadsFontsColoursStylesParagraphsAndEscapes)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}"
        "{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
        "{\\*\\generator Some Writer 1.0;}{\\info{\\title Not text}}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\f1\\fs32 Title\\par\r\n"
        "\\pard\\f0\\fs20 Plain \\b bold\\b0  \\i it\\i0  \\ul under\\ulnone  \\strike gone\\strike0  "
        "\\cf1 red \\cf2 navy\\cf0 .\\par\r\n"
        "{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2{\\pntxtb\\'b7}}\\fi-360\\li720 Item \\'e9\\'80 \\u8364?x \\{\\}\\\\\\par\r\n"
        "\\pard{\\pict\\wmetafile8 0102030405}End\\par\r\n"
        "}";
    RichTextBox box;
    box.setContent(ReadRtf(rtf));
    // \par ends each paragraph with \r\n. The 1252 escapes \'e9\'80 become é and €.
    EXPECT_EQ(box.Text(), QString::fromUtf16(u"Title\r\nPlain bold it under gone red navy.\r\n"
                                             u"Item \u00E9\u20AC \u20ACx {}\\\r\nEnd\r\n"));
    struct Probe {
        const char* what;
        QString family;
        double size;
        bool bold, italic, underline, strike;
        QColor color;
    };
    // \fs32 counts half-points and gives size 16. Colour index 0 is the empty first entry of the
    // colour table, so \cf0 and text with no colour read as black.
    const Probe probes[] = {
        {"Title", "Times New Roman", 16, false, false, false, false, Qt::black},
        {"Plain", "Arial", 10, false, false, false, false, Qt::black},
        {"bold", "Arial", 10, true, false, false, false, Qt::black},
        {"it", "Arial", 10, false, true, false, false, Qt::black},
        {"under", "Arial", 10, false, false, true, false, Qt::black},
        {"gone", "Arial", 10, false, false, false, true, Qt::black},
        {"red", "Arial", 10, false, false, false, false, QColor(255, 0, 0)},
        {"navy", "Arial", 10, false, false, false, false, QColor(0, 0, 128)},
        {"Item", "Arial", 10, false, false, false, false, Qt::black},
    };
    for (const Probe& p : probes) {
        // MatchCase with WholeWord selects exactly the probe word, so each Sel getter reports one
        // uniform value for it.
        ASSERT_GE(box.Find(p.what, 0, -1, rtfMatchCase | rtfWholeWord), 0) << p.what;
        EXPECT_EQ(box.SelFontName(), std::optional<QString>(p.family)) << p.what;
        EXPECT_EQ(box.SelFontSize(), std::optional<double>(p.size)) << p.what;
        EXPECT_EQ(box.SelBold(), std::optional<bool>(p.bold)) << p.what;
        EXPECT_EQ(box.SelItalic(), std::optional<bool>(p.italic)) << p.what;
        EXPECT_EQ(box.SelUnderline(), std::optional<bool>(p.underline)) << p.what;
        EXPECT_EQ(box.SelStrikeThru(), std::optional<bool>(p.strike)) << p.what;
        EXPECT_EQ(box.SelColor(), std::optional<QColor>(p.color)) << p.what;
    }
    struct Para { const char* what; bool centred, bullet; };
    // \qc makes the title centred and \pn makes the item a bullet. \pard resets both, so "End" is
    // neither.
    for (const Para& p : {Para{"Title", true, false}, Para{"Plain", false, false}, Para{"Item", false, true},
                          Para{"End", false, false}}) {
        box.Find(p.what, 0, -1, rtfMatchCase);
        EXPECT_EQ(box.SelCentered(), std::optional<bool>(p.centred)) << p.what;
        EXPECT_EQ(box.SelBullet(), std::optional<bool>(p.bullet)) << p.what;
    }
    // Other code pages, table cells, and binary data that holds braces.
    RichTextBox cyr;
    // \ansicpg1251 decodes the \' bytes as Cyrillic. \bin4 takes the four raw bytes "}{x\" as
    // data, so those braces open and close no group. \cell gives a tab and \row ends the line.
    cyr.setContent(ReadRtf("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 "
                           "{\\*\\shppict{\\pict\\bin4 }{x\\}}\\intbl A\\cell B\\cell\\row done\\par}"));
    EXPECT_EQ(cyr.Text(), QString::fromUtf16(u"\u041F\u0440\u0438\u0432\u0435\u0442 A\tB\t\r\ndone\r\n"));

    // Paragraph formats survive the rich-content round trip too.
    RichTextBox copy;
    // TextRTF written by one box and read by another must keep the paragraph flags, not only the
    // characters.
    copy.setTextRTF(box.TextRTF());
    copy.Find("Title");
    EXPECT_EQ(copy.SelCentered(), std::optional<bool>(true));
    copy.Find("Item");
    EXPECT_EQ(copy.SelBullet(), std::optional<bool>(true));

    // Loading from a file picks the reader by the file's start; saving writes plain text.
    QTemporaryDir dir;
    QFile f(dir.filePath("doc.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    f.close();
    RichTextBox loaded;
    // LoadFile chooses the RTF reader from the file's opening bytes, not from the .rtf extension.
    ASSERT_TRUE(loaded.LoadFile(dir.filePath("doc.rtf")));
    EXPECT_EQ(loaded.Text(), box.Text());
    ASSERT_TRUE(loaded.SaveFile(dir.filePath("doc.txt")));
    // SaveFile writes the rich document as plain UTF-8 with LF line ends, leaving out the
    // formatting.
    EXPECT_EQ(vbtest::ReadBytes(dir.filePath("doc.txt")), box.Text().replace("\r\n", "\n").toUtf8());
}

TEST(RtfReader, DamagedFilesGiveTheTextBeforeTheDamage)
{
    const struct {
        const char* rtf;
        const char16_t* text;
    } cases[] = {
        // a binary run longer than the file, up to the largest count a word can carry
        {"{\\rtf1 abc\\bin2147483647 xyz}", u"abc"},
        {"{\\rtf1 abc\\bin2147483600 xyz}", u"abc"},
        {"{\\rtf1 abc\\bin99 xyz}", u"abc"},
        // cut off inside an escape, a control word or an open group
        {"{\\rtf1 ab\\'4", u"ab"},
        {"{\\rtf1 ab\\", u"ab"},
        {"{\\rtf1 ab{{{{\\b", u"ab"},
        // counts out of every range
        {"{\\rtf1 \\uc99999999\\u65 bc}", u"A"},
        {"{\\rtf1 \\fs2147483647 x\\fs-3 y}", u"xy"},
        {"{\\rtf1{\\fonttbl{\\f2147483647 B;}}\\f2147483647 x}", u"x"},
    };
    for (const auto& c : cases) {
        RichTextBox box;
        // Every damaged case must still give the text read before the damage, with no crash.
        box.setContent(ReadRtf(QByteArray(c.rtf)));
        EXPECT_EQ(box.Text(), QString::fromUtf16(c.text)) << c.rtf;
    }
}

namespace {

// Each character with its style and its line's paragraph flags, for comparing two contents
// whose style tables are numbered differently.
QList<std::pair<QChar, CharStyle>> styledChars(const RichContent& c)
{
    QList<std::pair<QChar, CharStyle>> out;
    for (const RichPiece& p : c.pieces) {
        qsizetype at = 0;
        // runs is a flat list of pairs of a character count and a style index. For example, {3, 0,
        // 2, 5} gives three characters of style 0, then two of style 5. at counts characters
        // across all of a piece's runs.
        for (qsizetype i = 0; i + 1 < p.runs.size(); i += 2)
            for (int k = 0; k < p.runs[i]; ++k, ++at)
                out.append({p.text.at(at), c.styles.value(p.runs[i + 1])});
    }
    return out;
}

QList<int> lineFlags(const RichContent& c)
{
    QList<int> out;
    // paragraphs uses the same flat pairing of a line count and flags. For example, {2, 1, 1, 0}
    // expands to {1, 1, 0}, one entry for each line.
    for (qsizetype i = 0; i + 1 < c.paragraphs.size(); i += 2)
        for (int k = 0; k < c.paragraphs[i]; ++k)
            out.append(c.paragraphs[i + 1]);
    return out;
}

} // namespace

TEST(RtfWriter, WrittenFilesReadBackTheSame)
{
    RichTextBox box;
    box.setText(QString::fromUtf16(u"Title {braces} and \\ back\r\nplain \u00E9t\u00E9 \u20AC \u4E2D\tend\r\n\r\nitem one\r\nlast"));
    box.setSelection(0, 5);
    box.setSelFontName("Times New Roman");
    box.setSelFontSize(16);
    box.setSelBold(true);
    box.setSelCentered(true);
    box.ColorRange(6, 8, QColor(200, 10, 20));
    box.setSelection(30, 4);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelection(36, 3);
    box.setSelStrikeThru(true);
    box.setSelFontName("Courier New");
    // A zero-length selection at "item" sets the bullet on that line's paragraph.
    box.setSelection(box.Text().indexOf("item"), 0);
    box.setSelBullet(true);
    const RichContent original = box.Content();

    QTemporaryDir dir;
    QString error;
    // Passing true asks for RTF, which the next line confirms by the file's opening {\rtf1.
    ASSERT_TRUE(box.SaveFileAs(dir.filePath("doc.rtf"), true, &error)) << error.toStdString();
    EXPECT_TRUE(vbtest::ReadBytes(dir.filePath("doc.rtf")).startsWith("{\\rtf1"));
    RichTextBox loaded;
    ASSERT_TRUE(loaded.LoadFileAs(dir.filePath("doc.rtf"), true, &error));
    const RichContent back = loaded.Content();
    EXPECT_EQ(loaded.Text(), box.Text());
    // Compared per character and per line, not as RichContent, because the reader may number its
    // style table differently.
    EXPECT_EQ(styledChars(back), styledChars(original));
    EXPECT_EQ(lineFlags(back), lineFlags(original));

    // Read as text, the same file shows its RTF code.
    ASSERT_TRUE(loaded.LoadFileAs(dir.filePath("doc.rtf"), false, &error));
    EXPECT_TRUE(loaded.Text().startsWith("{\\rtf1"));
    // A plain save of the rich content writes the text only.
    ASSERT_TRUE(box.SaveFileAs(dir.filePath("doc.txt"), false, &error));
    EXPECT_EQ(vbtest::ReadBytes(dir.filePath("doc.txt")), box.Text().replace("\r\n", "\n").toUtf8());
}

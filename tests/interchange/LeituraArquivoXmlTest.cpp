/*
 * Writes each case's raw bytes to a temporary file and checks what LeArquivoXml returns for it.
 * CRLF, LF and lone CR all come back as CRLF, a last line without a break gains one, empty lines
 * are kept, and an empty file stays empty. Text comes back in Windows-1252. Bytes already in it
 * pass unchanged even under a BOM or a UTF-8 declaration. UTF-8 text is converted, a BOM is
 * dropped, and a character with no equivalent becomes "?". A missing path and a folder are both
 * refused with an Erro whose message names the path.
 */
#include "interchange/LeituraArquivoXml.h"

#include "core/Erro.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One parameter set: the name gtest appends to the test name, the bytes put on disk, and the exact
// std::string the reader must return.
struct Case {
    const char* name;
    QByteArray file;
    std::string expected;
};

class LeituraArquivoXmlCases : public ::testing::TestWithParam<Case> {};

// The file is closed before the read so every written byte reaches the disk; the temporary
// directory and its file vanish when dir goes out of scope.
TEST_P(LeituraArquivoXmlCases, GivesTheBytesTheReaderSees) {
    QTemporaryDir dir;
    const QString path = dir.filePath("processo.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().file);
    file.close();
    EXPECT_EQ(LeArquivoXml(path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LeituraArquivoXmlCases,
    ::testing::Values(
        Case{"crlf", "<a>\r\n<b/>\r\n</a>\r\n", "<a>\r\n<b/>\r\n</a>\r\n"},
        Case{"lf", "<a>\n<b/>\n</a>\n", "<a>\r\n<b/>\r\n</a>\r\n"},
        Case{"lastLineWithoutBreak", "<a>\n<b/>\n</a>", "<a>\r\n<b/>\r\n</a>\r\n"},
        Case{"crAlone", "<a>\r<b/>\r</a>", "<a>\r\n<b/>\r\n</a>\r\n"},
        Case{"mixedBreaks", "<a>\n\r\r\n<b/>\r</a>\r\n", "<a>\r\n\r\n\r\n<b/>\r\n</a>\r\n"},
        Case{"emptyLinesKept", "<a>\n\n</a>\n", "<a>\r\n\r\n</a>\r\n"}, Case{"empty", "", ""},
        Case{"windows1252", "<a>CONSTRU\xC7\xC3O \x80</a>", "<a>CONSTRU\xC7\xC3O \x80</a>\r\n"},
        Case{"latin1Declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE7</a>",
             "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE7</a>\r\n"},
        Case{"utf8Declared",
             "<?xml version='1.0' encoding = 'utf-8' ?>\n<a>a\xC3\xA7\xC3\xA3o \xE2\x82\xAC</a>\n",
             "<?xml version='1.0' encoding = 'utf-8' ?>\r\n<a>a\xE7\xE3o \x80</a>\r\n"},
        Case{"utf8Bom", "\xEF\xBB\xBF<a>\xC3\xA7</a>", "<a>\xE7</a>\r\n"},
        Case{"utf8WithoutWindowsEquivalent", "\xEF\xBB\xBF<a>\xE6\x97\xA5</a>", "<a>?</a>\r\n"},
        Case{"bomButWindows1252", "\xEF\xBB\xBF<a>\xE7</a>", "<a>\xE7</a>\r\n"},
        Case{"utf8DeclaredButWindows1252", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE7</a>",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE7</a>\r\n"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(LeituraArquivoXml, MissingFileIsRefusedNamingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nao-existe.xml");
    try {
        LeArquivoXml(path);
        FAIL() << "read";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), "O arquivo \"" + path + "\" não existe.");
    }
}

TEST(LeituraArquivoXml, FolderIsRefusedNamingIt) {
    QTemporaryDir dir;
    try {
        LeArquivoXml(dir.path());
        FAIL() << "read";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), "Não foi possível ler o arquivo \"" + dir.path() + "\".");
    }
}

} // namespace

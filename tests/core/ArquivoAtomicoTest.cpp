/*
 * Tests GravaArquivoAtomico, which replaces a file's contents in one step, and MotivoSistema,
 * which turns an errno value into a Portuguese reason. The checks are made on disk: the contents,
 * the permission bits, and that nothing is left beside the target after a success or a failure.
 */
#include "core/ArquivoAtomico.h"
#include "core/Erro.h"
#include "core/MotivoSistema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t modo(const QString& arquivo) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(arquivo).constData(), &info), 0);
    // The mask keeps only the permission bits and drops the file type.
    return info.st_mode & 07777;
}

} // namespace

TEST(ArquivoAtomico, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBeside) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath("proposta.xml");
    GravaArquivoAtomico(alvo, "primeiro");
    EXPECT_EQ(conteudo(alvo), "primeiro");
    // The umask can be read only by setting it, so it is set to 0 and restored at once. A new file
    // gets 0666 less the mask: umask 022 gives 0644.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    EXPECT_EQ(modo(alvo), 0666 & ~mascara);

    ASSERT_EQ(::chmod(QFile::encodeName(alvo).constData(), 0640), 0);
    // Empty content still replaces the file, and the 0640 set just before survives the
    // replacement.
    GravaArquivoAtomico(alvo, QByteArray());
    EXPECT_EQ(conteudo(alvo), "");
    EXPECT_EQ(modo(alvo), mode_t(0640));
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // be caught.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"proposta.xml"});
}

TEST(ArquivoAtomico, AFailureNamesTheFileAndTheReasonInPortuguese) {
    QTemporaryDir pasta;
    // The parent folder is missing, which the message reports as "A pasta não existe."
    const QString alvo = pasta.filePath("falta/proposta.xml");
    try {
        GravaArquivoAtomico(alvo, "dados");
        ADD_FAILURE() << "written";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), "Não foi possível gravar o arquivo " + alvo + ": A pasta não existe.");
    }
    // A folder where the file should be is left as it was.
    const QString pastaNoLugar = pasta.filePath("proposta.xml");
    // A folder standing where the file should go makes the write fail and must be left as it was,
    // with no file created beside it.
    ASSERT_TRUE(QDir().mkpath(pastaNoLugar));
    EXPECT_THROW(GravaArquivoAtomico(pastaNoLugar, "dados"), Erro);
    EXPECT_TRUE(QFileInfo(pastaNoLugar).isDir());
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(MotivoSistema, TellsTheReasonsAUserCanActOn) {
    const std::pair<int, const char*> casos[] = {
        {ENOSPC, "Não há espaço livre no disco."},
        {EDQUOT, "A cota de espaço em disco do usuário se esgotou."},
        {EACCES, "Permissão negada."},
        {EROFS, "O disco só permite leitura."},
        {EIO, "Erro de leitura ou gravação no disco."},
    };
    for (const auto& [codigo, texto] : casos)
        EXPECT_EQ(MotivoSistema(codigo), QString::fromUtf8(texto));
    // A code with no specific text gets a generic message that starts with its number.
    EXPECT_TRUE(MotivoSistema(EXDEV).startsWith(QStringLiteral("Erro do sistema %1 (").arg(EXDEV)));
}

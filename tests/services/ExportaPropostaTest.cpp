/*
 * Drives ExportaProposta through the BaseExportacao fixture. Its scripted prompter answers the
 * dialogs, and its progress recorder logs show, block and close events. An export first asks about
 * partly priced lots, then asks for a file, then writes the XML. Along the way it raises
 * VERSAO_GERACAO, rebuilds PRODUTO_MARCA from the item brands and marks EXPORTADO. The tests check
 * each way an export ends (done, refused, cancelled, failed) and what the tables, the output
 * folder and the remembered folder hold afterwards. A few tests check the file-name helpers and
 * the suggested save folder on their own.
 */
#include "BaseExportacao.h"

#include "core/Versao.h"
#include "data/PastaDados.h"
#include "services/LotesParciais.h"
#include "services/NomeArquivoProposta.h"
#include "services/PastaExportacao.h"
#include "support/MensagemErro.h"

#include <QStandardPaths>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using Kind = ScriptedPrompter::Kind;

namespace {

// The partly priced lot numbers come first, and \r separates that list from the question.
const QString kPerguntaLote2 = QStringLiteral(
    "Os lotes: 2.\rEstão parcialmente preenchidos, caso você continue serão gerados sem valor na proposta. "
    "Deseja continuar?");

// Lot 1 fully priced, lot 2 with 3 of its 5 items priced, lot 4 without any price.
QList<ItemTeste> lotesParciais() {
    // Lot 4 has no price at all, so it is not partly priced; only lot 2 is named.
    return {{.seq = 1, .preco = "2", .lote = 1},
            {.seq = 2, .preco = "3", .lote = 1},
            {.seq = 3, .preco = "1", .lote = 2},
            {.seq = 4, .preco = "1", .lote = 2},
            {.seq = 5, .preco = "1", .lote = 2},
            {.seq = 6, .lote = 2},
            {.seq = 7, .lote = 2},
            {.seq = 8, .lote = 4},
            {.seq = 9, .lote = 4}};
}

// The folder made immutable while it lives: not even root can create a file in it.
class PastaImutavel {
public:
    // The folder is opened read-only just to hold a descriptor for the flag ioctls. ok_ ends true
    // only when both the open and setting the flag worked. Setting the flag needs
    // CAP_LINUX_IMMUTABLE and a file system that supports it.
    explicit PastaImutavel(const QString& pasta) : fd_(::open(QFile::encodeName(pasta), O_RDONLY)) {
        ok_ = fd_ >= 0 && troca(true);
    }
    // Clears the flag only when it was set here, so a folder that could not be made immutable is
    // left as it was found.
    ~PastaImutavel() {
        if (ok_)
            troca(false);
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return ok_; }

private:
    bool troca(bool imutavel) {
        int flags = 0;
        // Reads the flags first and changes only the immutable bit, so the folder's other
        // attribute flags are written back as they were.
        if (ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = imutavel ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // Negative when open failed; troca is then never called, because the && in the constructor
    // stops first.
    int fd_;
    bool ok_ = false;
};

} // namespace

TEST_F(BaseExportacao, ExportedFileIsCountedAndMarked) {
    cria({{.seq = 1, .preco = "2.5", .quantidades = {2, 3}}, {.seq = 2}, {.seq = 3, .preco = "1"}});
    // Set to N first, so the S seen afterwards shows the export marked it.
    sql("UPDATE LICITACAO SET EXPORTADO = 'N'");

    const ResultadoExportacao r = exporta(caminho("proposta.xml"));
    EXPECT_EQ(r.fim, FimExportacao::Concluida);
    EXPECT_EQ(r.arquivo, caminho("proposta.xml"));
    EXPECT_TRUE(r.voltaAoPrimeiroItem());
    EXPECT_TRUE(r.tabelasMudaram());
    // An item process never warns about lots.
    ASSERT_EQ(prompter.boxes().size(), 2u);
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::SaveFile);
    EXPECT_EQ(prompter.boxes()[0].text, "Selecione o caminho");
    EXPECT_EQ(prompter.filtro_, "XML Document (*.xml)");
    EXPECT_EQ(prompter.boxes()[1].kind, Kind::Info);
    EXPECT_EQ(prompter.boxes()[1].text, "Geração do arquivo finalizada com sucesso!");
    // One block for all three items of an item process, between showing and closing the progress.
    EXPECT_EQ(progresso.eventos, QStringList({"mostra", "bloco 3", "fecha"}));
    // The version goes from NULL to 1 on the first export.
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"1|S"}));
    EXPECT_TRUE(
        conteudo(caminho("proposta.xml")).startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"));
    EXPECT_EQ(arquivosDaSaida(), QStringList({"proposta.xml"}));

    // A second export counts again and replaces the file.
    EXPECT_EQ(exportaPara(caminho("proposta.xml")).fim, FimExportacao::Concluida);
    // exportaPara skips the save dialog; the count goes from 1 to 2, and the output folder still
    // holds one file.
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"2|S"}));
    EXPECT_EQ(arquivosDaSaida(), QStringList({"proposta.xml"}));
}

TEST_F(BaseExportacao, PartlyPricedLotsAreNamedAndNoWritesNothing) {
    cria(lotesParciais(), "LOTE");
    EXPECT_EQ(LotesParciais(banco.db(), kChave), QList<int>({2}));
    // A brand row left over from before. A refused export must keep it; a finished one drops it,
    // since no item has a brand.
    sql("INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ, "
        "MARCA) VALUES (2024, '15/2024', '4205407', 3, '12345678000195', 1001, 1, 'ANTIGA')");

    prompter.answer({false});
    // Run with no file answer scripted: the refusal comes first, so no save dialog is ever
    // reached.
    const ResultadoExportacao r =
        ExportaProposta(banco.db(), banco.pasta(), cifra, prompter, progresso).executa(kChave);
    EXPECT_EQ(r.fim, FimExportacao::Recusada);
    EXPECT_FALSE(r.voltaAoPrimeiroItem());
    EXPECT_FALSE(r.tabelasMudaram());
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::YesNo);
    EXPECT_EQ(prompter.boxes()[0].text, kPerguntaLote2);
    EXPECT_TRUE(progresso.eventos.isEmpty());
    // Still NULL|S, so nothing was counted or marked before the No.
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"NULL|S"}));
    EXPECT_EQ(linhas("SELECT MARCA FROM PRODUTO_MARCA"), QStringList({"ANTIGA"}));

    // Yes goes on: one item block per lot, the partly priced lot without a total.
    prompter.answer({true});
    EXPECT_EQ(exporta(caminho("lotes.xml")).fim, FimExportacao::Concluida);
    // Blocks of 2, 5 and 2 items, for lots 1, 2 and 4 in order.
    EXPECT_EQ(progresso.eventos, QStringList({"mostra", "bloco 2", "bloco 5", "bloco 2", "fecha"}));
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"1|S"}));
    EXPECT_TRUE(linhas("SELECT MARCA FROM PRODUTO_MARCA").isEmpty());
}

TEST_F(BaseExportacao, QuestionListsEveryPartlyPricedLot) {
    QList<ItemTeste> itens = lotesParciais();
    // Lot 7 has one priced item and one unpriced, so it joins lot 2 in the question.
    itens << ItemTeste{.seq = 10, .preco = "4", .lote = 7} << ItemTeste{.seq = 11, .lote = 7};
    cria(itens, "LOTE");
    EXPECT_EQ(LotesParciais(banco.db(), kChave), QList<int>({2, 7}));
    prompter.answer({false});
    EXPECT_EQ(ExportaProposta(banco.db(), banco.pasta(), cifra, prompter, progresso).executa(kChave).fim,
              FimExportacao::Recusada);
    EXPECT_EQ(prompter.texts(), QStringList({PerguntaLotesParciais({2, 7})}));
    // The lot numbers are joined by a comma with no space.
    EXPECT_TRUE(prompter.texts().front().startsWith("Os lotes: 2,7.\rEstão"));
}

TEST_F(BaseExportacao, CancellingTheFileChoiceChangesNothing) {
    cria({{.seq = 1, .preco = "2"}});
    marca(1, "ACME");
    // An empty path answers the save dialog with Cancel.
    const ResultadoExportacao r = exporta(QString());
    EXPECT_EQ(r.fim, FimExportacao::Cancelada);
    EXPECT_TRUE(r.arquivo.isEmpty());
    // The items cursor goes back to the first item all the same.
    EXPECT_TRUE(r.voltaAoPrimeiroItem());
    EXPECT_FALSE(r.tabelasMudaram());
    EXPECT_EQ(prompter.texts(), QStringList({"Selecione o caminho"}));
    EXPECT_TRUE(progresso.eventos.isEmpty());
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"NULL|S"}));
    // Brand rows are rebuilt only after a file is chosen, so the item's ACME left no row.
    EXPECT_TRUE(linhas("SELECT * FROM PRODUTO_MARCA").isEmpty());
    EXPECT_TRUE(arquivosDaSaida().isEmpty());
}

TEST_F(BaseExportacao, TargetThatCannotBeWrittenIsReportedAndNothingIsMarked) {
    cria({{.seq = 1, .preco = "2"}});
    marca(1, "ACME");
    // A regular file named arquivo means no path below it can be made, and the folder pasta.xml
    // cannot be replaced by a file.
    QFile(caminho("arquivo")).open(QIODevice::WriteOnly);
    QDir(saida.path()).mkdir("pasta.xml");
    const struct {
        QString destino;
        QString causa;
    } casos[] = {
        {caminho("arquivo/proposta.xml"), "the parent is a regular file"},
        {caminho("pasta.xml"), "the target is a folder"},
        {caminho("falta/proposta.xml"), "the folder does not exist"},
    };
    // Each failed attempt still counts, so versao follows the count: 1, 2, 3.
    int versao = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.causa.toStdString());
        progresso.eventos.clear();
        const ResultadoExportacao r = exporta(c.destino);
        EXPECT_EQ(r.fim, FimExportacao::Falhou);
        EXPECT_TRUE(r.voltaAoPrimeiroItem());
        ASSERT_EQ(prompter.boxes().back().kind, Kind::Error);
        // The path is shown with native separators and followed by the reason for the failure.
        EXPECT_TRUE(prompter.boxes().back().text.startsWith("Erro\r\nNão foi possível gravar o arquivo " +
                                                            QDir::toNativeSeparators(c.destino) + ": "))
            << prompter.boxes().back().text.toStdString();
        // The progress window opens and closes even when the attempt fails.
        EXPECT_EQ(progresso.eventos.front(), "mostra");
        EXPECT_EQ(progresso.eventos.back(), "fecha");
        // The counter grew; the new brand row leaves the proposal not exported.
        EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"),
                  QStringList({QString::number(++versao) + "|N"}));
        EXPECT_EQ(linhas("SELECT MARCA FROM PRODUTO_MARCA"), QStringList({"ACME"}));
        // Nothing is left in the output folder apart from the file made above, and pasta.xml is
        // still a folder.
        EXPECT_EQ(arquivosDaSaida(), QStringList({"arquivo"}));
        EXPECT_TRUE(QFileInfo(caminho("pasta.xml")).isDir());
    }
    // The folder of a failed export is not remembered.
    EXPECT_FALSE(QFile::exists(ArquivoConfiguracao(banco.pasta())));
}

TEST_F(BaseExportacao, OlderFileStaysWholeWhenTheFolderRefusesTheNewOne) {
    cria({{.seq = 1, .preco = "2"}});
    const QByteArray antigo = "<?xml version=\"1.0\"?>\r\n<Licitacao>anterior</Licitacao>\r\n";
    QFile f(caminho("proposta.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(antigo);
    f.close();
    // Only the folder is made immutable. The old file itself stays writable, so finding its
    // content whole shows the export does not write over it in place.
    PastaImutavel imutavel(saida.path());
    if (!imutavel.ok())
        GTEST_SKIP() << "this file system cannot make a folder immutable";

    EXPECT_EQ(exporta(caminho("proposta.xml")).fim, FimExportacao::Falhou);
    EXPECT_EQ(prompter.boxes().back().kind, Kind::Error);
    EXPECT_EQ(conteudo(caminho("proposta.xml")), antigo);
    EXPECT_EQ(arquivosDaSaida(), QStringList({"proposta.xml"}));
    // The attempt counted version 1. EXPORTADO stays S because, unlike the earlier failure test,
    // no brand row was written.
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"1|S"}));
}

TEST_F(BaseExportacao, FailureWhileWritingLeavesNoPartOfTheFile) {
    cria({{.seq = 1, .preco = "2"}, {.seq = 2, .preco = "3"}, {.seq = 3}});
    sql("UPDATE LICITACAO SET EXPORTADO = 'N'");
    const QByteArray antigo = "versão anterior";
    QFile f(caminho("proposta.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(antigo);
    f.close();
    // Throws from the progress callback once two items are done, in the middle of the three-item
    // block.
    progresso.aoAvancar = [](int feitos) {
        if (feitos == 2)
            GeraErro("Espaço insuficiente no disco");
    };
    EXPECT_EQ(exporta(caminho("proposta.xml")).fim, FimExportacao::Falhou);
    EXPECT_EQ(prompter.boxes().back().text, "Erro\r\nEspaço insuficiente no disco");
    EXPECT_EQ(progresso.eventos, QStringList({"mostra", "bloco 3", "fecha"}));
    // The earlier content is still there, and no partial or extra file is left beside it.
    EXPECT_EQ(conteudo(caminho("proposta.xml")), antigo);
    EXPECT_EQ(arquivosDaSaida(), QStringList({"proposta.xml"}));
    // The version was counted before the failure, and EXPORTADO stays N.
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"1|N"}));
}

TEST_F(BaseExportacao, BrandRowsAreRebuiltFromTheItems) {
    cria({{.seq = 1, .preco = "2"}, {.seq = 2}, {.seq = 3}, {.seq = 4}, {.seq = 5}});
    marca(1, "ACME");
    marca(2, " \t ");   // blanks only: no row
    marca(4, " BETA "); // kept as typed
    marca(5, "");
    // Rows of an earlier export that no item carries any more.
    sql("INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ, "
        "MARCA) VALUES (2024, '15/2024', '4205407', 3, '12345678000195', 1003, 3, 'ANTIGA')");
    // Two sub-items of one SEQ and product share one brand row: the first one's.
    sql("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
        "NRO_LOTE, ITE_SUB_ITEM, MARCA) VALUES (6, 1006, 2024, '15/2024', '4205407', 3, '12345678000195', 0, "
        "'6.2', 'SEGUNDA'), (6, 1006, 2024, '15/2024', '4205407', 3, '12345678000195', 0, '6.1', "
        "'PRIMEIRA')");

    // Seq 1 keeps ACME and seq 4 keeps its surrounding blanks. Seq 6 takes the brand of sub-item
    // 6.1, even though 6.2 was inserted first. The blank and empty brands and the old 1003 row are
    // gone.
    EXPECT_EQ(exporta(caminho("proposta.xml")).fim, FimExportacao::Concluida);
    EXPECT_EQ(linhas("SELECT CPF_CNPJ, COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA ORDER BY COD_PRODUTO"),
              QStringList({"12345678000195|1001|1|ACME", "12345678000195|1004|4| BETA ",
                           "12345678000195|1006|6|PRIMEIRA"}));
    // A finished export ends marked S, whatever the brand rows became.
    EXPECT_EQ(linhas("SELECT EXPORTADO FROM LICITACAO"), QStringList({"S"}));
}

TEST(NomeArquivoProposta, CharactersAFileNameCannotHoldBecomeDashes) {
    const struct {
        QString processo;
        QString nome;
    } casos[] = {
        {"15", "Prop15-2024vOFTX1.00.33.xml"},
        {"123/2026", "Prop123-2026-2024vOFTX1.00.33.xml"},
        {"a\\b:c*d?e\"f<g>h|i", "Propa-b-c-d-e-f-g-h-i-2024vOFTX1.00.33.xml"},
        {"PP 7.2024", "PropPP 7.2024-2024vOFTX1.00.33.xml"},
    };
    for (const auto& c : casos) {
        ChaveProposta chave = kChave;
        chave.processo = c.processo;
        EXPECT_EQ(NomeArquivoProposta(chave), c.nome) << c.processo.toStdString();
    }
    // The .xml extension is added only when the file name itself has none. A dot in a folder name
    // does not count, .XML in capitals is kept, and any other extension is left alone.
    EXPECT_EQ(ComExtensaoXml("/x/proposta"), "/x/proposta.xml");
    EXPECT_EQ(ComExtensaoXml("/x.d/proposta"), "/x.d/proposta.xml");
    EXPECT_EQ(ComExtensaoXml("/x/proposta.XML"), "/x/proposta.XML");
    EXPECT_EQ(ComExtensaoXml("/x/proposta.txt"), "/x/proposta.txt");
}

TEST_F(BaseExportacao, SaveDialogStartsInTheFolderOfTheLastExport) {
    cria({{.seq = 1, .preco = "2"}});
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The first suggestion goes to the Documents folder, or to the home folder when Documents is
    // missing.
    const QString inicial = QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
    // The process number "15/2024" would make a folder of the name.
    EXPECT_EQ(exporta(QString()).fim, FimExportacao::Cancelada);
    // Suggested as the initial folder joined with the proposal's file name.
    EXPECT_EQ(prompter.sugerido_, QDir(inicial).filePath("Prop15-2024-2024vOFTX1.00.33.xml"));

    // A name typed without extension gets ".xml".
    QDir(saida.path()).mkdir("entregas");
    EXPECT_EQ(exporta(caminho("entregas/minha")).arquivo, caminho("entregas/minha.xml"));
    EXPECT_TRUE(QFile::exists(caminho("entregas/minha.xml")));
    // An export finished through the dialog remembers its folder, so the next suggestion is inside
    // entregas.
    EXPECT_EQ(exporta(QString()).fim, FimExportacao::Cancelada);
    EXPECT_EQ(prompter.sugerido_, caminho("entregas/Prop15-2024-2024vOFTX1.00.33.xml"));

    // A file given without the dialog (the command line) is not remembered.
    EXPECT_EQ(exportaPara(caminho("outra.xml")).fim, FimExportacao::Concluida);
    // Reads the remembered folder from the configuration file in the data folder.
    EXPECT_EQ(PastaInicialExportacao(ArquivoConfiguracao(banco.pasta())), caminho("entregas"));
    // A remembered folder that is gone gives the first one again.
    QDir(caminho("entregas")).removeRecursively();
    EXPECT_EQ(PastaInicialExportacao(ArquivoConfiguracao(banco.pasta())), inicial);
}

TEST_F(BaseExportacao, MissingProposalIsRefusedBeforeAnyQuestion) {
    cria({{.seq = 1}});
    ChaveProposta outra = kChave;
    outra.ano = 2023;
    // MensagemErro runs the call and returns the text of the error it raised. The proposal of
    // another year is not found before any dialog or question.
    EXPECT_EQ(MensagemErro([&] {
                  ExportaProposta(banco.db(), banco.pasta(), cifra, prompter, progresso).executa(outra);
              }),
              "Proposta não encontrada.");
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(BaseExportacao, ASaveByAnotherProgramDuringTheExportLeavesItNotExported) {
    cria({{.seq = 1, .preco = "2"}, {.seq = 2, .preco = "3"}, {.seq = 3, .preco = "4"}});
    sql("UPDATE LICITACAO SET EXPORTADO = 'N'");
    // While the file is being made from what was read, another program saves a new price.
    progresso.aoAvancar = [this](int feitos) {
        if (feitos == 1)
            RodaSqlComoOutroPrograma(banco.arquivo(), "UPDATE LIC_PRODUTO SET VLR_UNT = 9 WHERE SEQ = 2");
    };
    EXPECT_EQ(exporta(caminho("proposta.xml")).fim, FimExportacao::Falhou);
    EXPECT_EQ(prompter.boxes().back().text,
              "Erro\r\nA proposta foi alterada durante a exportação; exporte novamente.");
    // The export fails rather than mark as exported a file that lacks the new price, and the other
    // program's price is kept.
    EXPECT_EQ(linhas("SELECT EXPORTADO FROM LICITACAO"), QStringList({"N"}));
    EXPECT_EQ(linhas("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2"), QStringList({"9"}));

    // Exported again with nobody else writing, the file and the mark agree.
    progresso.aoAvancar = nullptr;
    EXPECT_EQ(exportaPara(caminho("proposta.xml")).fim, FimExportacao::Concluida);
    EXPECT_EQ(linhas("SELECT EXPORTADO FROM LICITACAO"), QStringList({"S"}));
}

TEST_F(BaseExportacao, ASaveAfterAnotherProgramExportedMarksTheProposalNotExported) {
    cria({{.seq = 1, .preco = "2"}, {.seq = 2, .preco = "3"}});
    sql("UPDATE LICITACAO SET EXPORTADO = 'N'");
    ASSERT_TRUE(modelo.abre(kChave));
    // The model read "N"; the other program's export marks it afterwards.
    RodaSqlComoOutroPrograma(banco.arquivo(), "UPDATE LICITACAO SET EXPORTADO = 'S'");
    // An empty text means the save worked. Saving a price writes N even though the model already
    // held N, so the S written in the meantime does not survive.
    EXPECT_EQ(gravaPreco(0, 5.0), "");
    EXPECT_EQ(linhas("SELECT EXPORTADO FROM LICITACAO"), QStringList({"N"}));
}

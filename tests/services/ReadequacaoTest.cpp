/*
 * Tests the lot readjustment cycle. A request XML built by pedido is written to a file and
 * imported by ImportaReadequacao, which stores each lot's new value and one line per item. Unit
 * values are then typed with GravaValorUnitario, and ExportaReadequacao compares each lot's item
 * sum with its value, asks or refuses as needed, and writes a ciphered answer. The Readequacao
 * fixture records the import's progress steps, can inject a failure during the transfer, and
 * deciphers answer files through valores. Many tests replace prompter after importing, so later
 * box assertions see only what the export showed.
 */
#include "BaseExportacao.h"

#include "core/ChaveCifra.h"
#include "core/Cp1252.h"
#include "services/ConsultasReadequacao.h"
#include "services/EdicaoReadequacao.h"
#include "services/ExportaReadequacao.h"
#include "services/ImportaReadequacao.h"
#include "services/ModeloProposta.h"
#include "services/ProgressoImportacao.h"
#include "support/MensagemErro.h"

#include <QRegularExpression>

using Kind = ScriptedPrompter::Kind;

namespace {

// One lot of a request: its number, value and items as (SEQ, quantity) pairs.
struct LotePedido {
    // NRO_LOTE the request names, which need not exist in the proposal.
    int numero;
    // Text as it goes into ValorLote, so tests can pass pt-BR decimals such as "12,34567".
    QString valor;
    // Pairs of item SEQ and quantity text; the product code written for each is 1000 + SEQ,
    // matching the fixture's items.
    QList<std::pair<int, QString>> itens;
};

// Builds a request for the fixture's municipality, entity and supplier; only the process number
// varies, so a request can point at another proposal. Lot and item values are spliced as given,
// without escaping or number formatting.
QByteArray pedido(const QList<LotePedido>& lotes, const QString& processo = "15/2024") {
    QString xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<ReadequacaoValorLote>\n<DadosGerais>"
                  "<vAPP>OFTX1.00.33</vAPP><vAPPMin>OFTX1.00.32</vAPPMin><AnoProcesso>2024</AnoProcesso>"
                  "<NumProcesso>" +
                  processo +
                  "</NumProcesso><Municipio>4205407</Municipio><CodEntidade>3</CodEntidade>"
                  "<DesEntidade>PREFEITURA</DesEntidade><TipoXML>READEQUACAOLOTE</TipoXML>"
                  "<DocFornecedor>12345678000195</DocFornecedor></DadosGerais>\n<DadosLote>\n";
    for (const LotePedido& l : lotes) {
        xml += QStringLiteral("<Lote><NumLote>%1</NumLote><ValorLote>%2</ValorLote><ProdutosLote>\n")
                   .arg(l.numero)
                   .arg(l.valor);
        for (const auto& [seq, qtde] : l.itens)
            xml += QStringLiteral("<Produto><Seq>%1</Seq><CodigoProd>%2</CodigoProd>"
                                  "<QuantidadeTotal>%3</QuantidadeTotal></Produto>\n")
                       .arg(seq)
                       .arg(1000 + seq)
                       .arg(qtde);
        xml += "</ProdutosLote></Lote>\n";
    }
    // Encoded in Latin-1 to match the encoding the XML header declares.
    return (xml + "</DadosLote>\n</ReadequacaoValorLote>\n").toLatin1();
}

class Readequacao : public BaseExportacao {
protected:
    // Lots 1 and 2 of two items each, lot 3 of one.
    void criaLotes() {
        // A lot-type process: lot 1 holds item 1 (price 2) and item 2 (price 3), lot 2 holds the
        // unpriced items 3 and 4, and lot 3 holds item 5.
        cria({{.seq = 1, .preco = "2", .lote = 1},
              {.seq = 2, .preco = "3", .lote = 1},
              {.seq = 3, .lote = 2},
              {.seq = 4, .lote = 2},
              {.seq = 5, .lote = 3}},
             "LOTE");
    }

    // Each call gets a new numbered name from pedidos_, so a second import never overwrites the
    // first request's file.
    QString arquivoPedido(const QByteArray& conteudo) {
        const QString nome = saida.filePath(QStringLiteral("pedido%1.xml").arg(++pedidos_));
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return nome;
    }

    ResultadoImportacaoReadequacao importa(const QByteArray& conteudo) {
        return ImportaReadequacao(banco.db(), prompter, importacao).executa(arquivoPedido(conteudo));
    }

    // The lot of 1000 with items 1 (10 units) and 2 (5 units), as imported.
    void loteDeMil() {
        // Lot 1's value becomes 1000, with lines for 10 units of item 1 and 5 of item 2. The
        // prompter is replaced so that the import's success box does not count in later
        // assertions.
        criaLotes();
        importa(pedido({{1, "1000", {{1, "10"}, {2, "5"}}}}));
        prompter = PrompterExportacao();
    }

    void preco(int seq, double valor) {
        // Derives the lot from the SEQ by the criaLotes layout: items 1 and 2 go to lot 1, and any
        // other item goes to lot 2.
        GravaValorUnitario(banco.db(), kChave, seq <= 2 ? 1 : 2, seq, valor);
    }

    ResultadoExportacao exportaReadequacao(const QString& arquivo) {
        // Queues the save-dialog answer before running, because the export asks where to write.
        prompter.answerFile(arquivo);
        return ExportaReadequacao(banco.db(), banco.pasta(), cifra, prompter, progresso).executa(kChave);
    }

    // The deciphered values of an answer file, "Nome=valor" each, in order.
    static QStringList valores(const QByteArray& arquivo) {
        // Matches each line of an indented tag whose body is uppercase hex and which ends in CR;
        // the back-reference \1 makes the closing tag match the opening one. Each body is
        // deciphered with the default key and decoded from CP1252.
        static const QRegularExpression linha(QStringLiteral(R"(^ *<([A-Za-z_]+)>([0-9A-F]*)</\1>\r$)"),
                                              QRegularExpression::MultilineOption);
        const FieldCipher leitor(kChaveCifraPadrao);
        QStringList out;
        for (auto it = linha.globalMatch(QString::fromLatin1(arquivo)); it.hasNext();) {
            const auto m = it.next();
            out << m.captured(1) + '=' + Cp1252::toUnicode(leitor.decifra(m.captured(2).toLatin1()));
        }
        return out;
    }

    // The steps the import showed, each once, in order.
    QStringList passos;
    // Collapses repeated reports of one action into a single step. When falhaAoTransferir is set,
    // it throws once the transfer reports its first item done, so the import fails midway through
    // writing.
    ProgressoImportacao importacao{[this](const QString& acao, int feitos, int) {
        if (passos.isEmpty() || passos.back() != acao)
            passos << acao;
        if (falhaAoTransferir && acao == "Transferindo Informações" && feitos == 1)
            GeraErro("Falha no meio da transferência");
    }};
    bool falhaAoTransferir = false;
    int pedidos_ = 0;
};

// Ordered by lot and then SEQ, so the joined rows compare as a fixed list.
const char* kLinhas = "SELECT NRO_LOTE, SEQ, COD_PRODUTO, QTDE, SEQ_ITEM, VLR_UNIT FROM READEQUA_PROD_LOTE "
                      "ORDER BY NRO_LOTE, SEQ";

} // namespace

TEST_F(Readequacao, ImportWritesLotValuesAndEmptyLinesEvenForALotTheProposalLacks) {
    criaLotes();
    // "12,34567" is stored rounded to four places, 12.3457. Lot 9 is not in the proposal and still
    // gets its line, and lots 2 and 3, left out of the request, keep a NULL value. Each line
    // starts with SEQ_ITEM 0 and no unit value.
    const auto r = importa(pedido({{1, "12,34567", {{1, "10"}, {2, "5,5"}}}, {9, "50", {{7, "2"}}}}));
    EXPECT_EQ(r.fim, FimImportacaoReadequacao::Importada);
    EXPECT_EQ(r.proposta, kChave);
    EXPECT_EQ(prompter.texts(), QStringList({"Importação realizada com sucesso!"}));
    EXPECT_EQ(linhas(kLinhas),
              QStringList({"1|1|1001|10|0|NULL", "1|2|1002|5.5|0|NULL", "9|7|1007|2|0|NULL"}));
    EXPECT_EQ(linhas("SELECT NRO_LOTE, LOT_VLR_READEQUA FROM LOTE ORDER BY NRO_LOTE"),
              QStringList({"1|12.3457", "2|NULL", "3|NULL"}));
    EXPECT_EQ(ContaReadequacao(banco.db(), kChave), 3);
}

TEST_F(Readequacao, RequestForAnotherProposalWarnsAndWritesNothing) {
    criaLotes();
    const QByteArray antes = banco.bytes();
    // Process 99/2024 matches no proposal of this supplier. The warning names the year and
    // process, the supplier, the entity and the file's absolute path, and nothing is written.
    const QString arquivo = arquivoPedido(pedido({{1, "10", {{1, "1"}}}}, "99/2024"));
    const auto r = ImportaReadequacao(banco.db(), prompter, importacao).executa(arquivo);
    EXPECT_EQ(r.fim, FimImportacaoReadequacao::Interrompida);
    EXPECT_EQ(prompter.texts(),
              QStringList({"Processo: 2024/99/2024 não encontrado para o fornecedor 12345678000195 "
                           "no órgão: PREFEITURA informado pelo arquivo " +
                           QFileInfo(arquivo).absoluteFilePath() + "\r\n"}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Warning);
    EXPECT_EQ(banco.bytes(), antes);
}

TEST_F(Readequacao, ProposalIsFoundIgnoringLetterCase) {
    cria({{.seq = 1, .lote = 1}}, "LOTE");
    // Every table holding the process is updated, so the proposal is stored as "15/ABC" while the
    // request says "15/abc".
    sql("UPDATE LICITACAO SET PROCESSO = '15/ABC'; UPDATE LOTE SET PROCESSO = '15/ABC'; "
        "UPDATE LIC_PRODUTO SET PROCESSO = '15/ABC'");
    const auto r = importa(pedido({{1, "10", {{1, "1"}}}}, "15/abc"));
    EXPECT_EQ(r.fim, FimImportacaoReadequacao::Importada);
    EXPECT_EQ(r.proposta->processo, "15/ABC");
    EXPECT_EQ(valor("SELECT LOT_VLR_READEQUA FROM LOTE").toDouble(), 10);
    // The lines go under the proposal as stored, where the tab and the export read them, and a
    // second request replaces them.
    EXPECT_EQ(LinhasReadequacao(banco.db(), *r.proposta, 1).size(), 1u);
    // Lines already exist from the first import, so the second must be allowed to replace them.
    prompter.answer(Pergunta::SubstituirReadequacao, true);
    EXPECT_EQ(importa(pedido({{1, "20", {{1, "2"}}}}, "15/abc")).fim, FimImportacaoReadequacao::Importada);
    EXPECT_EQ(linhas("SELECT PROCESSO, QTDE FROM READEQUA_PROD_LOTE"), QStringList({"15/ABC|2"}));
}

TEST_F(Readequacao, ReplacingLinesAsksOkReplacesAllAndCancelChangesNothing) {
    criaLotes();
    importa(pedido({{1, "10", {{1, "1"}, {2, "1"}}}, {2, "20", {{3, "1"}}}}));
    prompter = PrompterExportacao();
    const QByteArray antes = banco.bytes();

    // Answering Cancel to the OkCancel question stops the import before any deletion.
    prompter.answer(Pergunta::SubstituirReadequacao, false);
    EXPECT_EQ(importa(pedido({{3, "30", {{5, "4"}}}})).fim, FimImportacaoReadequacao::Interrompida);
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::OkCancel);
    EXPECT_EQ(prompter.boxes()[0].text, ImportaReadequacao::kPerguntaSubstituir);
    EXPECT_EQ(banco.bytes(), antes);

    prompter = PrompterExportacao();
    prompter.answer(Pergunta::SubstituirReadequacao, true);
    passos.clear();
    // Answering OK deletes every earlier line, including lot 2's, and the step list shows
    // analysing, deleting, transferring and a final empty action.
    EXPECT_EQ(importa(pedido({{3, "30", {{5, "4"}}}})).fim, FimImportacaoReadequacao::Importada);
    EXPECT_EQ(linhas(kLinhas), QStringList({"3|5|1005|4|0|NULL"}));
    EXPECT_EQ(passos, QStringList({"Analisando o Arquivo...", "Apagando Registros...",
                                   "Transferindo Informações", ""}));
    // The lots the new request leaves out are no longer under readjustment: the export answers
    // lot 3 alone.
    EXPECT_EQ(linhas("SELECT NRO_LOTE, LOT_VLR_READEQUA FROM LOTE ORDER BY NRO_LOTE"),
              QStringList({"1|NULL", "2|NULL", "3|30"}));
}

TEST_F(Readequacao, FailedImportLeavesTheDatabaseAsItWas) {
    criaLotes();
    importa(pedido({{1, "10", {{1, "1"}}}}));
    prompter = PrompterExportacao();
    const QByteArray antes = banco.bytes();
    // A bad number is refused while the file is read, before any question.
    QString mensagem = MensagemErro([&] {
        importa(pedido({{2, "10", {{3, "1"}}}, {3, "5", {{5, "1.234,5"}}}}));
    });
    EXPECT_TRUE(mensagem.startsWith("Não foi possível realizar a importação: ")) << mensagem.toStdString();
    EXPECT_EQ(banco.bytes(), antes);

    // The same item twice is named, before the question and before anything is touched.
    mensagem = MensagemErro([&] {
        // Item 5 appears twice in lot 3; the message names the SEQ, the product code 1005 and the
        // lot.
        importa(pedido({{2, "10", {{3, "1"}}}, {3, "5", {{5, "1"}, {5, "2"}}}}));
    });
    EXPECT_EQ(mensagem, "Não foi possível realizar a importação: o pedido traz mais de uma vez o item Seq. 5 "
                        "(produto 1005) do lote 3.");
    EXPECT_EQ(banco.bytes(), antes);

    // A failure while writing undoes the deletion of the old lines and the lot values already written.
    prompter.answer(Pergunta::SubstituirReadequacao, true);
    // The injected failure throws after the old lines were deleted and some values written, and
    // the comparison with antes shows all of it undone.
    falhaAoTransferir = true;
    mensagem = MensagemErro([&] { importa(pedido({{2, "10", {{3, "1"}}}, {3, "5", {{5, "1"}}}})); });
    EXPECT_TRUE(mensagem.startsWith("Não foi possível realizar a importação: ")) << mensagem.toStdString();
    EXPECT_EQ(banco.bytes(), antes);

    // A missing file is told as it is.
    EXPECT_EQ(MensagemErro([&] {
                  ImportaReadequacao(banco.db(), prompter, importacao).executa(saida.filePath("nada.xml"));
              }),
              "Arquivo \"" + saida.filePath("nada.xml") + "\" não encontrado...");
}

TEST_F(Readequacao, UnitValueZeroOrEmptyIsRefused) {
    // Both 0 and no value give the zero message, and a negative value has its own message; none of
    // the three writes a unit value.
    loteDeMil();
    for (std::optional<double> v : {std::optional<double>(0), std::optional<double>()})
        EXPECT_EQ(MensagemErro([&] { GravaValorUnitario(banco.db(), kChave, 1, 1, v); }),
                  "Valor unitário não pode ser 0.");
    EXPECT_EQ(MensagemErro([&] { GravaValorUnitario(banco.db(), kChave, 1, 1, -0.01); }),
              "Valor unitário não pode ser negativo.");
    EXPECT_EQ(valor("SELECT COUNT(VLR_UNIT) FROM READEQUA_PROD_LOTE").toInt(), 0);
    // The footer sums quantity × unit value over lot 1: 10 × 12.345 + 5 × 1 = 128.45, shown with
    // four decimals as "R$ 128,4500".
    preco(1, 12.345);
    preco(2, 1);
    EXPECT_EQ(kRotuloRodapeReadequacao, "Total da readequação Lote --> ");
    EXPECT_EQ(TextoRodapeReadequacao(banco.db(), kChave, 1), "R$ 128,4500");
}

TEST_F(Readequacao, ChecksBlockExcessAndEmptyLinesAndAskOnShortfall) {
    const struct {
        const char* nome;
        double preco1;                // 10 units
        std::optional<double> preco2; // 5 units
        Kind caixa;
        QString texto;
        bool resposta;
        FimExportacao fim;
    } casos[] = {
        {"excesso", 100, 0.00002, Kind::Warning,
         "O(s) lote(s) abaixo estão com valores diferentes da somatória dos valores readequados de seus "
         "itens: \r"
         "Lote Nº: 1 -> Somatória itens: R$ 1.000,0000 -> Valor Negociado do Lote: R$ 1.000,0000",
         false, FimExportacao::Recusada},
        {"arredondado", 100, 0.000008, Kind::Info, "Geração do arquivo finalizada com sucesso!", false,
         FimExportacao::Concluida},
        {"vazio (soma abaixo)", 50, std::nullopt, Kind::Warning,
         "O(s) lote(s) abaixo tem item(ns) com valor unitário zerado: \rLote Nº: 1-", false,
         FimExportacao::Recusada},
        {"abaixo, não", 100, 10, Kind::YesNo,
         "Os lotes abaixo estão com os valores totais abaixo do valor total negociado: \r"
         "Lote Nº: 1 -> Somatória itens: R$ 1.050,0000 -> Valor Negociado do Lote: R$ 1.100,0000\r"
         "O valor vencido dos mesmos será alterado para o valor menor!\rDeseja continuar mesmo assim?",
         false, FimExportacao::Recusada},
    };
    // Each case from a fresh proposal.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts from empty tables, so the values and lines of one case never reach the
        // next.
        sql("DELETE FROM LIC_PRODUTO_QTDE; DELETE FROM LIC_PRODUTO; DELETE FROM LOTE; DELETE FROM LICITACAO; "
            "DELETE FROM FORNECEDOR; DELETE FROM READEQUA_PROD_LOTE");
        loteDeMil();
        // Only the shortfall case raises the lot value, which makes 1050 fall below it.
        if (c.caixa == Kind::YesNo)
            sql("UPDATE LOTE SET LOT_VLR_READEQUA = 1100 WHERE NRO_LOTE = 1");
        preco(1, c.preco1);
        if (c.preco2)
            preco(2, *c.preco2);
        if (c.caixa == Kind::YesNo)
            prompter.answer(Pergunta::ReadequacaoAbaixo, c.resposta);
        const bool exporta = c.fim == FimExportacao::Concluida;
        const QString arquivo = caminho(QStringLiteral("%1.xml").arg(c.nome));
        // Only the completed case queues a file answer; the refused cases never reach the save
        // dialog, and allAnswersUsed checks that no queued answer was left over.
        const ResultadoExportacao r =
            exporta
                ? exportaReadequacao(arquivo)
                : ExportaReadequacao(banco.db(), banco.pasta(), cifra, prompter, progresso).executa(kChave);
        EXPECT_EQ(r.fim, c.fim);
        ASSERT_FALSE(prompter.boxes().empty());
        EXPECT_EQ(prompter.boxes().back().kind, c.caixa);
        EXPECT_EQ(prompter.boxes().back().text, c.texto);
        EXPECT_EQ(QFile::exists(arquivo), exporta);
        EXPECT_TRUE(prompter.allAnswersUsed());
        prompter = PrompterExportacao();
    }
}

TEST_F(Readequacao, ShortfallAnsweredYesWritesAndStoresTheSmallerSum) {
    loteDeMil();
    // 10 × 90 + 5 × 10.5 = 952.5 falls below 1000. Answering yes writes the file and stores 952.5
    // as the lot's new value, and the answer carries it as 952,5000.
    preco(1, 90);
    preco(2, 10.5);
    prompter.answer(Pergunta::ReadequacaoAbaixo, true);
    const auto r = exportaReadequacao(caminho("menor.xml"));
    EXPECT_EQ(r.fim, FimExportacao::Concluida);
    EXPECT_EQ(valor("SELECT LOT_VLR_READEQ_NEW FROM LOTE WHERE NRO_LOTE = 1").toDouble(), 952.5);
    EXPECT_TRUE(valores(conteudo(caminho("menor.xml"))).contains("ValorRadequaLote=952,5000"));
}

TEST_F(Readequacao, ALineForAnItemTheProposalLacksIsListedPricedAndAnswered) {
    criaLotes();
    // Item 7 is not in the proposal; lot 1 has items 1 and 2.
    importa(pedido({{1, "25", {{1, "5"}, {7, "2"}}}}));
    prompter = PrompterExportacao();
    const std::vector<LinhaReadequacao> lote = LinhasReadequacao(banco.db(), kChave, 1);
    ASSERT_EQ(lote.size(), 2u);
    EXPECT_EQ(std::tuple(lote[1].seq, lote[1].codProduto, lote[1].qtde, lote[1].itemNaProposta),
              std::tuple(7, qint64(1007), std::optional(2.0), false));
    EXPECT_TRUE(lote[1].descProduto.isEmpty());
    EXPECT_TRUE(lote[0].itemNaProposta);

    // Unpriced, it blocks the export as any line does; priced, it is answered with the others.
    GravaValorUnitario(banco.db(), kChave, 1, 1, 3, 1001);
    EXPECT_EQ(exportaReadequacao(caminho("bloqueada.xml")).fim, FimExportacao::Recusada);
    prompter = PrompterExportacao();
    // Pricing item 7 at 5 adds 2 × 5 = 10, so the sum 25 equals the lot value and the export
    // completes with the product code 1007 among the answered items.
    GravaValorUnitario(banco.db(), kChave, 1, 7, 5, 1007);
    EXPECT_EQ(TextoRodapeReadequacao(banco.db(), kChave, 1), "R$ 25,0000");
    EXPECT_EQ(exportaReadequacao(caminho("resposta.xml")).fim, FimExportacao::Concluida);
    const QStringList v = valores(conteudo(caminho("resposta.xml")));
    EXPECT_TRUE(v.contains("CodigoProd=1007")) << v.join(' ').toStdString();
    EXPECT_TRUE(v.contains("VlrUnitario=5"));
}

TEST_F(Readequacao, FooterShowsTheSumTheChecksCompare) {
    loteDeMil();
    // 10 × 33.33333 + 5 × 29.33324 = 479.9995, which rounds to 480.00 in cents.
    preco(1, 33.33333);
    preco(2, 29.33324);
    // The footer shows the same four-decimal sum that the shortfall message later quotes, so the
    // user sees the number being compared.
    EXPECT_EQ(TextoRodapeReadequacao(banco.db(), kChave, 1), "R$ 479,9995");
    prompter.answer(Pergunta::ReadequacaoAbaixo, false);
    EXPECT_EQ(ExportaReadequacao(banco.db(), banco.pasta(), cifra, prompter, progresso).executa(kChave).fim,
              FimExportacao::Recusada);
    EXPECT_TRUE(prompter.texts().last().contains("Somatória itens: R$ 479,9995"))
        << prompter.texts().last().toStdString();
}

TEST_F(Readequacao, OnlyLotsWithAValueToReadjustAreAnsweredAndTheExportIsCounted) {
    criaLotes();
    // Starting from generation version 4 with EXPORTADO 'N', to show which counters the export
    // moves.
    sql("UPDATE LICITACAO SET VERSAO_GERACAO = 4, EXPORTADO = 'N'");
    importa(pedido({{2, "35", {{3, "2"}, {4, "1"}}}}));
    prompter = PrompterExportacao();
    // Lot 2's sum is 2 × 10 + 1 × 15 = 35, equal to its value, so no question is asked.
    GravaValorUnitario(banco.db(), kChave, 2, 3, 10);
    GravaValorUnitario(banco.db(), kChave, 2, 4, 15);

    const auto r = exportaReadequacao(caminho("resposta.xml"));
    EXPECT_EQ(r.fim, FimExportacao::Concluida);
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::SaveFile);
    EXPECT_EQ(prompter.sugerido_.section('/', -1),
              "ReadequaProcLote15-2024-2024-Fornec12345678000195vOFTX1.00.33.xml");
    EXPECT_EQ(prompter.texts().last(), "Geração do arquivo finalizada com sucesso!");
    // The progress shows one block, for lot 2, the only lot with a value to readjust.
    EXPECT_EQ(progresso.eventos, QStringList({"mostra", "bloco 2", "fecha"}));

    const QStringList v = valores(conteudo(caminho("resposta.xml")));
    EXPECT_EQ(v.count("NumLote=2"), 1);
    EXPECT_EQ(v.filter("NumLote=").size(), 1);
    EXPECT_TRUE(v.contains("ValorRadequaLote=35,0000"));
    EXPECT_TRUE(v.contains("VlrUnitario=10"));
    // The version goes from 4 to 5 and the answer is marked exported, while EXPORTADO stays 'N'.
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, READEQUA_EXPORTADA, EXPORTADO FROM LICITACAO"),
              QStringList({"5|1|N"}));
    EXPECT_EQ(linhas("SELECT NRO_LOTE, LOT_VLR_READEQ_NEW FROM LOTE ORDER BY NRO_LOTE"),
              QStringList({"1|NULL", "2|35", "3|NULL"}));
}

TEST_F(Readequacao, TheLotValuesAreStoredOnlyWithTheFileInPlaceAndAsRead) {
    loteDeMil();
    // The prices give 10 × 90 + 5 × 20 = 1000, equal to the lot value.
    preco(1, 90);
    preco(2, 20);
    const QString resposta = caminho("resposta.xml");
    const QString estado =
        "SELECT COALESCE(READEQUA_EXPORTADA, 0) || '|' || COALESCE((SELECT LOT_VLR_READEQ_NEW FROM LOTE "
        "WHERE NRO_LOTE = 1), '-') FROM LICITACAO";

    // A failed write stores no value that is in no file.
    progresso.aoAvancar = [](int) { GeraErro("Não há espaço livre no disco."); };
    EXPECT_EQ(exportaReadequacao(resposta).fim, FimExportacao::Falhou);
    EXPECT_EQ(linhas(estado), QStringList({"0|-"}));
    EXPECT_FALSE(QFile::exists(resposta));

    // Another program's new unit value while the answer is made: neither marked nor stored.
    progresso.aoAvancar = [this](int) {
        // The other program's update is committed, so from here on item 1 costs 80 and the sum is
        // 800 + 100 = 900.
        RodaSqlComoOutroPrograma(banco.arquivo(),
                                 "UPDATE READEQUA_PROD_LOTE SET VLR_UNIT = 80 WHERE SEQ = 1");
    };
    // The change is noticed while the answer is being made, so the export fails with its own
    // message and marks and stores nothing.
    EXPECT_EQ(exportaReadequacao(resposta).fim, FimExportacao::Falhou);
    EXPECT_EQ(prompter.texts().last(),
              "Erro\r\nA proposta foi alterada durante a exportação; exporte novamente.");
    EXPECT_EQ(linhas(estado), QStringList({"0|-"}));

    progresso.aoAvancar = nullptr;
    // The sum is now 900, below 1000, so the yes answer is needed and 900 is stored, together with
    // the exported mark.
    prompter.answer(Pergunta::ReadequacaoAbaixo, true);
    EXPECT_EQ(exportaReadequacao(resposta).fim, FimExportacao::Concluida);
    EXPECT_EQ(linhas(estado), QStringList({"1|900"}));
    EXPECT_TRUE(valores(conteudo(resposta)).contains("ValorRadequaLote=900,0000"));
}

TEST_F(Readequacao, AProposalWithNoLotToReadjustHasNoAnswer) {
    criaLotes();
    // Only the version is set; with no lot value imported, no lot is under readjustment.
    sql("UPDATE LICITACAO SET VERSAO_GERACAO = 4");
    // The path is passed directly, so no save dialog is involved and the only box is the refusal.
    const ResultadoExportacao r = ExportaReadequacao(banco.db(), banco.pasta(), cifra, prompter, progresso)
                                      .executa(kChave, caminho("resposta.xml"));
    EXPECT_EQ(r.fim, FimExportacao::Recusada);
    EXPECT_EQ(prompter.texts(), QStringList({"Nenhum lote a readequar."}));
    EXPECT_EQ(arquivosDaSaida(), QStringList());
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, COALESCE(READEQUA_EXPORTADA, 0) FROM LICITACAO"),
              QStringList({"4|0"}));
}

// The proposal document holds a lot proposal's lines and saves a typed unit value through the
// same rule, telling which line changed; a refused value changes nothing.
TEST_F(Readequacao, TheProposalDocumentHoldsAndSavesTheLines) {
    // After loteDeMil, the model holds lot 1's two lines in kLinhas order, so index 1 is item 2.
    loteDeMil();
    ModeloProposta modelo(banco.db());
    ASSERT_TRUE(modelo.abre(kChave));
    ASSERT_EQ(modelo.linhasReadequacao().size(), 2u);
    std::vector<size_t> mudaram;
    QObject::connect(&modelo, &ModeloProposta::linhaReadequacaoMudou,
                     [&](size_t l) { mudaram.push_back(l); });

    // Saving index 1 emits linhaReadequacaoMudou once with that index, and updates the model and
    // the database line together.
    modelo.gravaValorReadequacao(1, 12.5);
    EXPECT_EQ(mudaram, std::vector<size_t>({1}));
    EXPECT_EQ(modelo.linhasReadequacao()[1].vlrUnit, 12.5);
    EXPECT_EQ(linhas(kLinhas), QStringList({"1|1|1001|10|0|NULL", "1|2|1002|5|0|12.5"}));

    EXPECT_EQ(MensagemErro([&] { modelo.gravaValorReadequacao(0, 0); }), "Valor unitário não pode ser 0.");
    EXPECT_EQ(mudaram.size(), 1u);
    EXPECT_FALSE(modelo.linhasReadequacao()[0].vlrUnit);
}

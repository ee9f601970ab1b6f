// The item and lot reports with everything at its widest: texts as long as their columns hold,
// amounts as large as the proposal can reach, 45 items with GGREM codes, several brands and long
// descriptions. Nothing may print over anything else nor leave the printable area, on any page.
#include "DefeitosImpressao.h"
#include "PropostaTeste.h"

#include <gtest/gtest.h>

namespace {

QString repete(const QString& trecho, int vezes) {
    QStringList partes;
    for (int i = 0; i < vezes; ++i)
        partes << trecho;
    return partes.join(QChar(u' '));
}

// The texts of the process and the supplier at the lengths their columns hold.
void textosLongos(ProcessoTeste& p, FornecedorTeste& f) {
    p.chave.processo = QStringLiteral("23080.012345/2026-11-SMS/DLC");
    p.modalidade = QStringLiteral("CONCORRÊNCIA PÚBLICA ELETRÔNICA");
    p.numLic = QStringLiteral("90001/2026");
    p.desGestora = QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOSÉ DOS CAMPOS DO NORTE - SMS");
    p.julgamento = QStringLiteral("MENOR PREÇO POR ITEM/DESCONTO");
    p.objeto = repete(QStringLiteral("REGISTRO DE PREÇOS PARA FUTURA E EVENTUAL AQUISIÇÃO DE MEDICAMENTOS, "
                                     "MATERIAIS MÉDICO-HOSPITALARES E ODONTOLÓGICOS,"),
                      7);
    p.diferenciada = 1;
    f.nome = QStringLiteral("DISTRIBUIDORA FARMACÊUTICA E HOSPITALAR S");
    f.endereco = QStringLiteral("AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK");
    f.bairro = QStringLiteral("JARDIM DAS PALMEIRAS");
    f.cidade = QStringLiteral("SÃO JOSÉ DOS CAMPOS DO NORTE DA SERRA GAÚCHA DO SUL");
    f.fone = QStringLiteral("(0xx12) 99999-9999 R.12");
    f.tipoFornecedor = QStringLiteral("Outros");
    f.timbreSuperior = 10;
    f.timbreInferior = 8;
}

struct Valores {
    double preco;
    double qtde;
    double referencia;
};

// The first items carry the widest amounts: the largest unit price, a price beside a quantity that
// ran into it, a total beside a discount, and a total that takes the proposal's total to eleven
// digits.
const Valores kValoresLargos[] = {{9999999999.9999, 1, 9999999999.9999},
                                  {1234567.8912, 70, 1234567.8912},
                                  {1100000, 1, 1200000},
                                  {8999999999.9999, 9.9, 9999999999.9999},
                                  {0.0001, 1234567, 0.0002}};

ItemTeste itemLongo(int seq) {
    ItemTeste i;
    i.seq = seq;
    i.produto =
        repete(QStringLiteral("SERINGA DESCARTÁVEL ESTÉRIL 20 ML COM AGULHA 25 X 7 BISEL TRIFACETADO"), 4)
            .left(250);
    i.detalhe = repete(QStringLiteral("Embalagem individual em papel grau cirúrgico, esterilizada a óxido de "
                                      "etileno, com dados de lote e validade impressos;"),
                       6);
    i.ggrem = QStringLiteral("123456789012345");
    i.unidade = QStringLiteral("UNIDADE");
    i.marcas = {QStringLiteral("LABORATÓRIO FARMACÊUTICO INTERNACIONAL"),
                QStringLiteral("GENÉRICO NACIONAL")};
    i.subItem = QStringLiteral("%1.9999").arg(seq);
    const Valores v = seq <= 5 ? kValoresLargos[seq - 1] : Valores{12.3456 * seq, 1000.5 * seq, 13.5 * seq};
    i.preco = v.preco;
    i.quantidades = {v.qtde};
    i.referencia = v.referencia;
    i.percDesc = seq == 3 ? 8.34 : 100;
    static const std::pair<double, int> cotas[] = {{100, 1}, {25, 3}, {80, 2}, {0, 4}, {50, 4}};
    i.cota = cotas[seq % 5].first;
    i.tipoCota = cotas[seq % 5].second;
    return i;
}

struct CasoEstresse {
    const char* nome;
    const char* tipoLic;
    int maiorDesconto;
    int enviaReferencia;
};

class Estresse : public RelatorioPropostaBase, public ::testing::WithParamInterface<CasoEstresse> {};

TEST_P(Estresse, NadaSeSobrepoe) {
    const CasoEstresse caso = GetParam();
    RemoveChaveMarcas();
    textosLongos(processo, fornecedor);
    processo.tipoLic = caso.tipoLic;
    processo.maiorDesconto = caso.maiorDesconto;
    processo.enviaReferencia = caso.enviaReferencia;
    const bool porLote = processo.tipoLic != QStringLiteral("ITEM");
    if (porLote) {
        const QString descricao =
            QStringLiteral("MEDICAMENTOS DE USO CONTÍNUO DA FARMÁCIA BÁSICA MUNICIPAL %1");
        processo.lotes = {{1, descricao.arg(1).left(60), 99999999999.99, 1},
                          {2, descricao.arg(2).left(60), 1500, 2},
                          {3, descricao.arg(3).left(60), std::nullopt, 1}};
    }
    for (int seq = 1; seq <= 45; ++seq) {
        processo.itens << itemLongo(seq);
        processo.itens.back().lote = porLote ? (seq - 1) / 15 + 1 : 0;
    }
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    pdf->guardaParaVer(QStringLiteral("estresse_") + caso.nome);
    EXPECT_GT(pdf->paginas(), 2);
    // The printable area: inside the report's margins, the letterhead left free.
    const QSizeF papel = relatorio->paginas().tamanhoMm();
    const QRectF area = QRectF(QPointF(0, 0), papel).marginsRemoved(relatorio->QuickRep1().margens());
    EXPECT_NEAR(area.top(), 12.7 + fornecedor.timbreSuperior, 1e-9);
    EXPECT_NEAR(area.bottom(), papel.height() - 12.7 - fornecedor.timbreInferior, 1e-9);
    const QStringList defeitos = DefeitosImpressao(*pdf, relatorio->paginas(), area);
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.size() << " defeitos:\n"
                                    << defeitos.mid(0, 40).join(QChar(u'\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Relatorios, Estresse,
                         ::testing::Values(CasoEstresse{"item_padrao", "ITEM", 0, 0},
                                           CasoEstresse{"item_desconto", "ITEM", 1, 0},
                                           CasoEstresse{"item_referencia", "ITEM", 0, 1},
                                           CasoEstresse{"lote", "LOTE", 1, 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace

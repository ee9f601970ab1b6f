/*
 * Builds the bands the proposal reports share onto a Relatorio: the page header, the supplier
 * lines, column headings, the signature block, the footer and the item detail lines. Each function
 * places elements at fixed millimetre positions, using rotuloAntes for a bold right-aligned label
 * that ends where its value starts and valor for a single-line fixed text. Values that vary by row
 * or page are read through callbacks (campo, memo, antesImprimir) rather than copied, so what
 * those callbacks reference must outlive the report.
 */
#include "reports/proposta/BandasProposta.h"

#include "reports/motor/FonteRelatorio.h"
#include "reports/proposta/TextosRelatorio.h"

#include <QDateTime>

namespace {

constexpr double kAlturaTexto = 3.6;
// Where the supplier's right-hand values start; their labels end 0.5 mm before it.
constexpr double kXFornecedor = 145.8;

QFont negrito(double pontos = 8) {
    return FonteRelatorio(pontos, true);
}

// A bold label that ends where its value begins.
void rotuloAntes(Banda& banda, double fim, double y, double largura, const QString& texto) {
    // The box starts at fim - largura: with fim 15 and largura 15 the "Processo:" label spans 0 to
    // 15, right-aligned, and its value starts 0.5 mm later at 15.5.
    banda.texto({fim - largura, y, largura, kAlturaTexto}, texto)
        .alinhado(Alinhamento::Direita)
        .comFonte(negrito())
        .semQuebraDeLinha();
}

// Returned so callers can add alignment or other settings; the text is fixed when the band is
// built.
Elemento& valor(Banda& banda, const QRectF& retangulo, const QString& texto) {
    Elemento& e = banda.texto(retangulo, texto);
    e.semQuebraDeLinha();
    return e;
}

} // namespace

Banda& MontaCabecalho(Relatorio& relatorio, const CabecalhoProposta& cabecalho, double xEntidade,
                      double larguraEntidade) {
    Banda& banda = relatorio.cabecalhoPagina(29.9).bordaSuperior().bordaInferior();
    banda.texto({76.7, 1.0, 60, 5.5}, QStringLiteral("Proposta Escrita"))
        .comFonte(FonteRelatorio(11, true, true, true))
        .semQuebraDeLinha();
    // A callback rather than fixed text, so the time is taken when the field is filled and not
    // when the layout is built.
    banda
        .campo({110, 1.0, kLarguraImpressa - 110, kAlturaTexto},
               [] {
                   return QStringLiteral("Data: ") +
                          QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
               })
        .alinhado(Alinhamento::Direita);

    const double linha1 = 8.0;
    const double linha2 = 12.5;
    const double linha3 = 17.0;
    rotuloAntes(banda, 15.0, linha1, 15.0, QStringLiteral("Processo:"));
    valor(banda, {15.5, linha1, xEntidade - 32, kAlturaTexto},
          QString::number(cabecalho.chave.ano) + QStringLiteral("/") + cabecalho.chave.processo);
    rotuloAntes(banda, xEntidade - 0.5, linha1, 18.0, QStringLiteral("Entidade:"));
    valor(banda, {xEntidade, linha1, larguraEntidade, kAlturaTexto}, cabecalho.desGestora);

    rotuloAntes(banda, 18.0, linha2, 18.0, QStringLiteral("Modalidade:"));
    // Width xEntidade - 37 from 18.5 makes the modality end at xEntidade - 18.5, exactly where the
    // 18 mm "Julgamento:" label begins.
    valor(banda, {18.5, linha2, xEntidade - 37, kAlturaTexto}, ModalidadeNum(cabecalho));
    rotuloAntes(banda, xEntidade - 0.5, linha2, 18.0, QStringLiteral("Julgamento:"));
    valor(banda, {xEntidade, linha2, larguraEntidade, kAlturaTexto}, cabecalho.tipoJulgamento);

    rotuloAntes(banda, 22.5, linha3, 15.0, QStringLiteral("Objeto:"));
    // The object's box runs from 23.0 (just after its label ending at 22.5) to kLarguraImpressa;
    // cresce lets it take more than the single 3.6 mm line set here.
    banda.texto({kLarguraImpressa - 161.7, linha3, 161.7, kAlturaTexto}, cabecalho.objetoLic).cresce();
    return banda;
}

void MontaLinhasFornecedor(Banda& banda, const Fornecedor& fornecedor) {
    const double linha1 = 1.0;
    const double linha2 = 4.8;
    const double linha3 = 8.6;
    // Right-hand labels end here, at 145.3; each left-hand value's width is chosen so it ends
    // where the label on its right begins.
    const double fimRotulo = kXFornecedor - 0.5;
    rotuloAntes(banda, 17.0, linha1, 17.0, QStringLiteral("Fornecedor:"));
    // Document from 17.5 to 46.5, a dash from 46.5 to 49.0, then the name from 49.5 up to 133.3,
    // where the 12 mm "Tipo:" label starts (145.3 - 12).
    valor(banda, {17.5, linha1, 29.0, kAlturaTexto}, MascaraDocumento(fornecedor.cpfCnpj, fornecedor.tipo));
    valor(banda, {46.5, linha1, 2.5, kAlturaTexto}, QStringLiteral("-"));
    valor(banda, {49.5, linha1, fimRotulo - 12 - 49.5, kAlturaTexto}, fornecedor.nome);
    rotuloAntes(banda, fimRotulo, linha1, 12.0, QStringLiteral("Tipo:"));
    valor(banda, {kXFornecedor, linha1, kLarguraImpressa - kXFornecedor, kAlturaTexto},
          fornecedor.tipoFornecedor);

    rotuloAntes(banda, 17.0, linha2, 17.0, QStringLiteral("Endereço:"));
    valor(banda, {17.5, linha2, fimRotulo - 14 - 17.5, kAlturaTexto}, fornecedor.endereco);
    rotuloAntes(banda, fimRotulo, linha2, 14.0, QStringLiteral("Bairro:"));
    valor(banda, {kXFornecedor, linha2, kLarguraImpressa - kXFornecedor, kAlturaTexto}, fornecedor.bairro);

    rotuloAntes(banda, 17.0, linha3, 17.0, QStringLiteral("Cidade:"));
    valor(banda, {17.5, linha3, fimRotulo - 16 - 17.5, kAlturaTexto}, fornecedor.cidade);
    rotuloAntes(banda, fimRotulo, linha3, 16.0, QStringLiteral("Telefone:"));
    valor(banda, {kXFornecedor, linha3, kLarguraImpressa - kXFornecedor, kAlturaTexto}, fornecedor.fone);
}

std::vector<Elemento*> MontaTitulosColunas(Banda& banda, const std::vector<ColunaRelatorio>& colunas,
                                           double y, const QFont& fonte) {
    // The headings are returned so the caller can adjust them after the band is built.
    std::vector<Elemento*> titulos;
    for (const ColunaRelatorio& c : colunas) {
        Elemento& e = banda.texto({c.x, y, c.largura, kAlturaTexto}, c.titulo);
        e.alinhado(c.alinhamento).comFonte(fonte).semQuebraDeLinha();
        titulos.push_back(&e);
    }
    return titulos;
}

Banda& MontaAssinatura(Banda& pai, const Fornecedor& fornecedor, double yLinha) {
    constexpr double kX = 111.7;
    constexpr double kLargura = 72.5;
    // The band keeps its 42.9 mm whether the signature shows or not: the hook below only hides its
    // elements and always returns true.
    Banda& banda = pai.adicionaFilha(QStringLiteral("qrcTotalProposta"), 42.9);
    Elemento& linha = banda.linhaHorizontal(kX, yLinha, kLargura);
    Elemento& nome = valor(banda, {kX, yLinha + 0.8, kLargura, kAlturaTexto}, fornecedor.nome);
    nome.alinhado(Alinhamento::Centro);
    Elemento& documento = valor(banda, {kX, yLinha + 4.4, kLargura, kAlturaTexto},
                                MascaraDocumento(fornecedor.cpfCnpj, fornecedor.tipo));
    documento.alinhado(Alinhamento::Centro);
    // The flag is copied now, so a later change to the supplier record does not reach this band;
    // the captured elements belong to the band itself.
    const bool assina = fornecedor.impAssinatura;
    banda.antesImprimir([&linha, &nome, &documento, assina](Banda&) {
        linha.defineVisivel(assina);
        nome.defineVisivel(assina);
        documento.defineVisivel(assina);
        return true;
    });
    return banda;
}

Elemento& MontaRodape(Relatorio& relatorio, const CabecalhoProposta& cabecalho, double fimNumero) {
    Banda& banda = relatorio.rodapePagina(5.3).bordaSuperior();
    valor(banda, {0, 1.0, 40, kAlturaTexto}, VersaoApp(cabecalho));
    banda.numeroPagina({fimNumero - 50, 1.0, 50, kAlturaTexto}, QStringLiteral("Página: "))
        .alinhado(Alinhamento::Direita);
    // The total starts 0.2 mm after fimNumero and runs to kLarguraImpressa, so it follows the page
    // number; its text is set later by the caller, which is why the element is returned.
    Elemento& total = banda.rotulo({fimNumero + 0.2, 1.0, kLarguraImpressa - fimNumero - 0.2, kAlturaTexto},
                                   QStringLiteral("TotalPagina"));
    total.alinhado(Alinhamento::Direita).semQuebraDeLinha();
    return total;
}

// imprimeDetalhe is taken by reference and read in the hooks at print time, so the option can
// change after the bands are built, and the bool must outlive the report.
void MontaDetalheProduto(Banda& linhaItem, const bool& imprimeDetalhe,
                         std::function<const ItemArmazenado&()> itemAtual, double xMemo, double larguraMemo) {
    const QFont fonte = FonteRelatorio(7);
    Banda& ggrem =
        linhaItem.adicionaFilha(QStringLiteral("chbdDET_PRODUTO"), 4.0).bordaSuperior().bordaInferior();
    ggrem.defineFontePadrao(fonte);
    ggrem.texto({10.0, 0.4, 20.5, 3.2}, QStringLiteral("Cód. GGREM:"))
        .alinhado(Alinhamento::Direita)
        .comFonte(FonteRelatorio(7, true))
        .semQuebraDeLinha();
    // itemAtual is called on each fill, so each item line shows its own code.
    ggrem.campo({31.0, 0.4, 60, 3.2}, [itemAtual] { return itemAtual().codGgrem; }).semQuebraDeLinha();
    // Returning false leaves the band out: with the option off or a code that is blank after
    // trimming, such as "  ", no empty line is printed.
    ggrem.antesImprimir([&imprimeDetalhe, itemAtual](Banda&) {
        return imprimeDetalhe && !itemAtual().codGgrem.trimmed().isEmpty();
    });

    Banda& descricao = ggrem.adicionaFilha(QStringLiteral("ChildBand2"), 4.0);
    descricao.defineFontePadrao(fonte);
    // Position and width come from the caller so the memo lines up with that report's own columns.
    descricao.memo({xMemo, 0.4, larguraMemo, 3.2}, [itemAtual] { return itemAtual().detProduto; });
    // Same rule as the GGREM band, judged on the detailed description.
    descricao.antesImprimir([&imprimeDetalhe, itemAtual](Banda&) {
        return imprimeDetalhe && !itemAtual().detProduto.trimmed().isEmpty();
    });
}

/*
 * Turns a report definition into laid-out pages in a single pass. executa restarts the main data
 * and walks its rows level by level, sending each band chain through a pending block; at the end
 * it fills in the page numbers. Bands are measured into draw steps placed relative to their own
 * top, then gathered into bloco_ with the chains that must stay together. Those steps are then
 * moved onto the current page at y_. A page break closes the page with its footer and opens the
 * next with its header, and y_ and limite_ bound the free body space of the page being filled.
 */
#include "reports/motor/Paginador.h"

#include "reports/motor/AjusteTexto.h"
#include "reports/motor/DivisaoBloco.h"
#include "reports/motor/Relatorio.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Tolerance in millimetres for height comparisons, so a block that fits exactly is not pushed to
// the next page by rounding.
constexpr double kFolga = 1e-6;
// Open ends passed to copiaParte for the first and last parts of a split block.
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// Steps whose text can only be written once the page count is known; numeraPaginas replaces them.
bool aguardaTotal(const OperacaoDesenho& operacao) {
    return operacao.tipo == OperacaoDesenho::Tipo::NumeroPagina ||
           operacao.tipo == OperacaoDesenho::Tipo::TotalPaginas ||
           operacao.tipo == OperacaoDesenho::Tipo::TextoNoFim;
}

// Visits a band and then each child in turn; a null band visits nothing.
template <typename Funcao> void visitaCadeia(Banda* banda, Funcao&& funcao) {
    for (; banda; banda = banda->filha())
        funcao(*banda);
}

// Covers every band a level can print, including its groups' bands and those of nested sub-details
// at any depth; a group footer that was never created is a null start and visits nothing.
template <typename Funcao> void visitaNivel(NivelDetalhe& nivel, Funcao&& funcao) {
    visitaCadeia(nivel.bandaCabecalho(), funcao);
    visitaCadeia(nivel.bandaDetalhe(), funcao);
    visitaCadeia(nivel.bandaRodape(), funcao);
    for (const auto& grupo : nivel.grupos()) {
        visitaCadeia(&grupo->cabecalho(), funcao);
        visitaCadeia(grupo->rodapeCriado(), funcao);
    }
    for (const auto& sub : nivel.subDetalhes())
        visitaNivel(*sub, funcao);
}

// For example, a 20 mm cell holding 12 mm of text gives an offset of 4 when centred and 8 when
// right-aligned.
double deslocamentoAlinhado(Alinhamento alinhamento, double larguraCelula, double larguraTexto) {
    switch (alinhamento) {
    case Alinhamento::Esquerda:
        return 0;
    case Alinhamento::Centro:
        return (larguraCelula - larguraTexto) / 2;
    case Alinhamento::Direita:
        return larguraCelula - larguraTexto;
    }
    return 0;
}

// Nominal height of the enabled bands of a chain, without running their callbacks or growing their
// texts; it reserves room for the page footer before the footer's content is known.
double alturaProjetada(Banda* banda) {
    double altura = 0;
    visitaCadeia(banda, [&](Banda& b) {
        if (b.habilitada())
            altura += b.altura();
    });
    return altura;
}

} // namespace

Paginador::Paginador(Relatorio& relatorio, MedidorTexto& medidor)
    : relatorio_(relatorio), medidor_(medidor) {}

// Page geometry is read once. The body, summary and closing footer are laid out only when there is
// a first row or empty reports print. Numbering runs in both cases.
DocumentoRelatorio Paginador::executa() {
    documento_.tamanho = relatorio_.tamanho();
    documento_.orientacao = relatorio_.orientacao();
    alturaPagina_ = relatorio_.tamanhoPaginaMm().height();
    esquerda_ = relatorio_.margens().left();
    larguraUtil_ = relatorio_.larguraUtil();
    alturaRodape_ = alturaProjetada(relatorio_.bandaRodapePagina());

    // Font indexes belong to this layout's font table.
    const auto esqueceFontes = [](Banda& banda) {
        for (const auto& elemento : banda.elementos())
            elemento->indiceFonte = -1;
    };
    visitaCadeia(relatorio_.bandaCabecalhoPagina(), esqueceFontes);
    visitaCadeia(relatorio_.bandaRodapePagina(), esqueceFontes);
    visitaCadeia(relatorio_.bandaSumario(), esqueceFontes);
    if (NivelDetalhe* principal = relatorio_.nivelPrincipal())
        visitaNivel(*principal, esqueceFontes);

    // The first row is fetched here so that an empty source can suppress the whole report;
    // percorreLinhas then starts on that row without moving the source again.
    NivelDetalhe* principal = relatorio_.nivelPrincipal();
    bool haLinha = false;
    if (principal) {
        principal->origem().reinicia();
        haLinha = principal->origem().proximo();
    }
    if (haLinha || relatorio_.imprimeSeVazio()) {
        iniciaPagina();
        if (principal)
            percorreLinhas(*principal, haLinha);
        imprimeSumario();
        // Bands still pending in bloco_ were placed by imprimeSumario before this footer.
        fechaPagina(true);
    }
    numeraPaginas();
    // The font table is copied only after numbering, when every text, including those written at
    // the end, has been laid out.
    documento_.fontes = medidor_.fontes();
    return std::move(documento_);
}

// Lines are emitted as they are, page numbers and totals and texts filled at the end become
// placeholder cells, and only ordinary texts are laid out now and can make the band grow.
void Paginador::mede(Elemento& elemento, std::vector<OperacaoDesenho>& saida, double& crescimento) {
    const QRectF& r = elemento.retangulo();
    OperacaoDesenho operacao;
    operacao.x = esquerda_ + r.x();
    operacao.y = r.y();
    operacao.espessura = elemento.espessuraPontos();
    switch (elemento.tipo()) {
    case Elemento::Tipo::LinhaHorizontal:
        operacao.tipo = OperacaoDesenho::Tipo::Linha;
        operacao.largura = r.width();
        saida.push_back(std::move(operacao));
        return;
    case Elemento::Tipo::LinhaVertical:
        operacao.tipo = OperacaoDesenho::Tipo::Linha;
        operacao.altura = r.height();
        // Stores the step's index rather than a pointer, because saida may reallocate; mede(Banda)
        // then stretches that line by the band's growth.
        if (elemento.crescente())
            linhasVerticais_.push_back(saida.size());
        saida.push_back(std::move(operacao));
        return;
    case Elemento::Tipo::NumeroPagina:
        operacao.tipo = OperacaoDesenho::Tipo::NumeroPagina;
        operacao.texto = elemento.texto();
        break;
    case Elemento::Tipo::TotalPaginas:
        operacao.tipo = OperacaoDesenho::Tipo::TotalPaginas;
        operacao.texto = elemento.texto();
        break;
    case Elemento::Tipo::Texto:
        if (!elemento.preenchidoNoFim())
            break;
        operacao.tipo = OperacaoDesenho::Tipo::TextoNoFim;
        // The element is kept so numeraPaginas can read its text after depoisPaginar has filled it
        // in.
        operacao.elemento = &elemento;
        break;
    }
    if (operacao.tipo != OperacaoDesenho::Tipo::Texto) {
        // Waits in its cell for the page count.
        operacao.fonte = medidor_.indiceFonte(elemento.fonte());
        operacao.alinhamento = elemento.alinhamento();
        operacao.largura = r.width();
        operacao.altura = r.height();
        saida.push_back(std::move(operacao));
        return;
    }

    // The index is cached on the element after the first lookup; executa reset it to -1, so each
    // layout looks it up once per element.
    if (elemento.indiceFonte < 0)
        elemento.indiceFonte = medidor_.indiceFonte(elemento.fonte());
    // The band grows by the largest overflow among its texts, not by their sum: overflows of 2 and
    // 5 mm make it 5 mm taller.
    crescimento = std::max(crescimento, escreve(elemento.texto(), elemento.indiceFonte,
                                                r.translated(esquerda_, 0), elemento.alinhamento(),
                                                elemento.quebraLinhas(), elemento.crescente(), saida));
}

double Paginador::escreve(const QString& texto, int fonte, const QRectF& celula, Alinhamento alinhamento,
                          bool quebraLinhas, bool cresce, std::vector<OperacaoDesenho>& saida) {
    const TextoAjustado ajuste =
        AjustaTexto(medidor_, texto, fonte, celula.size(), quebraLinhas, cresce, linhas_);
    // linhas_ is a reused buffer that AjustaTexto fills; no lines means nothing is written and no
    // growth is asked for.
    if (linhas_.empty())
        return 0;
    const double alturaLinha = medidor_.alturaLinha(ajuste.fonte);
    // A smaller size keeps the baseline of the cell's font, level with the rest of its line.
    const double ascendente = medidor_.ascendente(fonte);
    // How far the fitted font's ascent falls short of the cell font's. With ascents of 3 and 2.5
    // mm it is 0.5, and that amount counts in the height needed when the text grows.
    const double acima = ascendente - medidor_.ascendente(ajuste.fonte);
    OperacaoDesenho operacao;
    operacao.tipo = OperacaoDesenho::Tipo::Texto;
    operacao.fonte = ajuste.fonte;
    for (size_t i = 0; i < linhas_.size(); ++i) {
        OperacaoDesenho linha = operacao;
        linha.x = celula.x() + deslocamentoAlinhado(alinhamento, celula.width(), linhas_[i].largura);
        // Baseline of each line: cell top, plus the cell font's ascent, plus one line height per
        // earlier line. With an ascent of 3 and a line height of 4, the third line sits 11 mm
        // below the cell top.
        linha.y = celula.y() + ascendente + static_cast<double>(i) * alturaLinha;
        linha.largura = linhas_[i].largura;
        linha.texto = std::move(linhas_[i].texto);
        saida.push_back(std::move(linha));
    }
    // For example, 3 lines of 4 mm with acima 0 in a 5 mm cell ask for 7 mm more; when the fit
    // does not allow growing, the result is 0.
    return ajuste.cresce ? acima + static_cast<double>(linhas_.size()) * alturaLinha - celula.height() : 0;
}

// A disabled band, or one whose before-print callback returns false, yields no steps and takes no
// room. Otherwise its elements are laid out, growable vertical lines are stretched and borders are
// added across the usable width.
bool Paginador::mede(Banda& banda, std::vector<OperacaoDesenho>& saida, double& altura) {
    saida.clear();
    if (!banda.habilitada() || !banda.executaAntesImprimir())
        return false;
    // The indices point into this call's saida, so they are reset for every band.
    linhasVerticais_.clear();
    double crescimento = 0;
    for (const auto& elemento : banda.elementos()) {
        if (elemento->visivel())
            mede(*elemento, saida, crescimento);
    }
    altura = banda.altura() + crescimento;
    // Growable vertical lines stretch with the band so the rules still reach its grown bottom.
    for (size_t indice : linhasVerticais_)
        saida[indice].altura += crescimento;
    OperacaoDesenho borda;
    borda.tipo = OperacaoDesenho::Tipo::Linha;
    borda.x = esquerda_;
    borda.largura = larguraUtil_;
    if (banda.bordaSuperiorPontos() > 0) {
        borda.espessura = banda.bordaSuperiorPontos();
        saida.push_back(borda);
    }
    if (banda.bordaInferiorPontos() > 0) {
        // The bottom border sits at the grown height, not at the band's nominal one.
        borda.y = altura;
        borda.espessura = banda.bordaInferiorPontos();
        saida.push_back(borda);
    }
    return true;
}

// Stacks each printing band under the previous one by adding the running total to its steps' y;
// bands that do not print add nothing.
double Paginador::medeCadeia(Banda* banda, std::vector<OperacaoDesenho>& saida) {
    saida.clear();
    double total = 0;
    for (; banda; banda = banda->filha()) {
        double altura = 0;
        if (!mede(*banda, medidaCadeia_, altura))
            continue;
        for (OperacaoDesenho& operacao : medidaCadeia_) {
            operacao.y += total;
            saida.push_back(std::move(operacao));
        }
        total += altura;
    }
    return total;
}

// The source vector is left holding moved-from steps; every caller clears or discards it before
// reusing it.
void Paginador::coloca(std::vector<OperacaoDesenho>& operacoes, double deslocamento) {
    std::vector<OperacaoDesenho>& pagina = operacoesPagina();
    for (OperacaoDesenho& operacao : operacoes) {
        pagina.push_back(std::move(operacao));
        pagina.back().y += deslocamento;
    }
}

// With a 297 mm page, a 12.7 mm bottom margin and a 5.3 mm footer, the body limit is 279 mm.
void Paginador::iniciaPagina() {
    documento_.paginas.emplace_back();
    y_ = relatorio_.margens().top();
    limite_ = alturaPagina_ - relatorio_.margens().bottom() - alturaRodape_;
    // The new page is already in documento_.paginas, so a size above 1 means this is not the first
    // page.
    if (documento_.paginas.size() > 1 || relatorio_.cabecalhoNaPrimeiraPagina()) {
        const double altura = medeCadeia(relatorio_.bandaCabecalhoPagina(), medidaPagina_);
        coloca(medidaPagina_, y_);
        y_ += altura;
    }
    // Marks where the body steps begin, so imprimeSumario moves only body steps of this page and
    // never the page header.
    inicioCorpo_ = operacoesPagina().size();
    // With no body yet, a block that does not fit is split on this page instead of breaking to
    // another page again.
    temCorpo_ = false;
    haUltimoDetalhe_ = false;
}

// The footer is placed upward from the bottom margin using its measured height, so its last band
// ends at the margin.
void Paginador::fechaPagina(bool ultima) {
    if (ultima && !relatorio_.rodapeNaUltimaPagina())
        return;
    const double altura = medeCadeia(relatorio_.bandaRodapePagina(), medidaPagina_);
    coloca(medidaPagina_, alturaPagina_ - relatorio_.margens().bottom() - altura);
}

void Paginador::quebraPagina() {
    fechaPagina(false);
    iniciaPagina();
}

// Each printing band of the chain is measured and appended below what bloco_ holds. Only when
// comOSeguinte is false is the block placed, so a heading chain waits for the chain after it.
void Paginador::imprimeCadeia(Banda* banda, bool detalhe, bool comOSeguinte) {
    for (Banda* atual = banda; atual; atual = atual->filha()) {
        double alturaBanda = 0;
        if (!mede(*atual, medidaBanda_, alturaBanda))
            continue;
        // A band that starts a new page parts from what comes before it.
        if (atual->novaPagina())
            colocaBloco();
        // Only the first band of a block decides whether the whole block opens a new page.
        if (bloco_.vazio)
            bloco_.novaPagina = atual->novaPagina();
        bloco_.vazio = false;
        bloco_.temDetalhe = bloco_.temDetalhe || detalhe;
        for (OperacaoDesenho& operacao : medidaBanda_) {
            operacao.y += bloco_.altura;
            bloco_.operacoes.push_back(std::move(operacao));
        }
        bloco_.altura += alturaBanda;
    }
    if (!comOSeguinte)
        colocaBloco();
}

void Paginador::colocaBloco() {
    if (bloco_.vazio)
        return;
    // The break happens only when the page already has body; on an empty page the block goes to
    // colocaDividindo, which splits it instead.
    if (temCorpo_ && (bloco_.novaPagina || y_ + bloco_.altura > limite_ + kFolga))
        quebraPagina();
    // The position is recorded before placing, so imprimeSumario can later take this detail and
    // everything after it.
    if (bloco_.temDetalhe) {
        inicioUltimoDetalhe_ = operacoesPagina().size();
        yUltimoDetalhe_ = y_;
        haUltimoDetalhe_ = true;
    }
    colocaDividindo(bloco_.operacoes, bloco_.altura);
    // Back to the empty state that imprimeCadeia expects for the next block.
    bloco_.operacoes.clear();
    bloco_.altura = 0;
    bloco_.novaPagina = false;
    bloco_.temDetalhe = false;
    bloco_.vazio = true;
}

void Paginador::colocaDividindo(std::vector<OperacaoDesenho>& bloco, double altura) {
    // The whole block fits and goes down in one piece.
    if (y_ + altura <= limite_ + kFolga) {
        coloca(bloco, y_);
        y_ += altura;
        temCorpo_ = true;
        return;
    }
    // DivisaoBloco decides where the block may be cut between lines of text.
    const DivisaoBloco divisao(bloco, medidor_);
    double inicio = 0;
    // Each part continued on a new page keeps above its first line the room the block keeps above
    // its own, clear of the page header's rules.
    double acima = 0;
    while (true) {
        double fim = altura;
        // With y_ at 250, the limit at 279 and acima 0, 29 mm are free. A 40 mm block is cut at
        // the last line boundary within those 29 mm, and the rest continues on the next page.
        const double livre = limite_ - y_ - acima;
        if (altura - inicio > livre + kFolga) {
            fim = divisao.corteAte(inicio + livre);
            // A cut at the part's start means not one line fits in the space left.
            if (fim <= inicio + kFolga) {
                if (temCorpo_) {
                    quebraPagina();
                    continue;
                }
                // Not one line fits an empty page (a page header taller than the page): one goes
                // anyway, so that the report ends.
                fim = divisao.corteDepoisDaPrimeiraLinha(inicio, altura);
            }
        }
        const bool ultima = fim >= altura - kFolga;
        // The first part has no lower bound and the last no upper bound, so no step is lost at
        // either end. The offset maps block position inicio to y_ + acima.
        divisao.copiaParte(inicio > 0 ? inicio : -kInfinito, ultima ? kInfinito : fim, y_ + acima - inicio,
                           operacoesPagina());
        y_ += acima + fim - inicio;
        temCorpo_ = true;
        if (ultima)
            return;
        inicio = fim;
        // Each continued part keeps above its first line the gap the block had above its own.
        acima = divisao.respiro();
        quebraPagina();
    }
}

// Runs once per master row for a sub-detail; with no rows and imprimeSeVazio false, neither its
// header nor its footer prints.
void Paginador::percorre(NivelDetalhe& nivel) {
    nivel.origem().reinicia();
    const bool haLinha = nivel.origem().proximo();
    if (haLinha || nivel.imprimeSeVazio())
        percorreLinhas(nivel, haLinha);
}

void Paginador::percorreLinhas(NivelDetalhe& nivel, bool haLinha) {
    // A heading stays with what follows it, a master line with its first sub-detail line.
    imprimeCadeia(nivel.bandaCabecalho(), false, true);
    if (haLinha) {
        const auto& grupos = nivel.grupos();
        const size_t quantosGrupos = grupos.size();
        // For each group, the key of the row whose group header printed last.
        std::vector<QString> chaves(quantosGrupos);
        for (size_t i = 0; i < quantosGrupos; ++i) {
            chaves[i] = grupos[i]->chave();
            imprimeCadeia(&grupos[i]->cabecalho(), false, true);
        }
        while (true) {
            // A master line waits to be placed with its first sub-detail line when the level has
            // sub-details.
            imprimeCadeia(nivel.bandaDetalhe(), true, !nivel.subDetalhes().empty());
            for (const auto& sub : nivel.subDetalhes())
                percorre(*sub);
            // After the last row every group footer closes, innermost first, with the source
            // already past the end.
            if (!nivel.origem().proximo()) {
                for (size_t i = quantosGrupos; i-- > 0;)
                    imprimeCadeia(grupos[i]->rodapeCriado());
                break;
            }
            // mudou is the outermost group whose key changed, and every group inside it restarts
            // too. With keys (lot, supplier) going from (1, A) to (2, A), both footers print,
            // supplier first, then both headers, lot first.
            size_t mudou = 0;
            while (mudou < quantosGrupos && grupos[mudou]->chave() == chaves[mudou])
                ++mudou;
            if (mudou == quantosGrupos)
                continue;
            for (size_t i = quantosGrupos; i-- > mudou;)
                imprimeCadeia(grupos[i]->rodapeCriado());
            for (size_t i = mudou; i < quantosGrupos; ++i) {
                chaves[i] = grupos[i]->chave();
                imprimeCadeia(&grupos[i]->cabecalho(), false, true);
            }
        }
    }
    // The level footer prints once after the last row, or right after the header when the level is
    // empty.
    imprimeCadeia(nivel.bandaRodape());
}

void Paginador::imprimeSumario() {
    // Pending bands are placed first so that y_ and the last-detail marks are final.
    colocaBloco();
    std::vector<OperacaoDesenho> sumario;
    const double altura = medeCadeia(relatorio_.bandaSumario(), sumario);
    if (sumario.empty() && altura <= 0)
        return;
    if (temCorpo_ && y_ + altura > limite_ + kFolga) {
        // The summary never starts a page alone: the last detail line and what followed it go too.
        if (haUltimoDetalhe_ && inicioUltimoDetalhe_ > inicioCorpo_) {
            std::vector<OperacaoDesenho>& pagina = operacoesPagina();
            std::vector<OperacaoDesenho> movidas(
                std::make_move_iterator(pagina.begin() + inicioUltimoDetalhe_),
                std::make_move_iterator(pagina.end()));
            pagina.erase(pagina.begin() + inicioUltimoDetalhe_, pagina.end());
            // For example, with the last detail placed at 240 mm and y_ at 270, 30 mm of steps
            // move. They are shifted by the new y_ minus 240, so they start at the new page's body
            // top.
            const double alturaMovida = y_ - yUltimoDetalhe_;
            const double origem = yUltimoDetalhe_;
            quebraPagina();
            coloca(movidas, y_ - origem);
            y_ += alturaMovida;
            temCorpo_ = true;
        } else {
            quebraPagina();
        }
    }
    // A summary taller than the free space is still split over pages.
    colocaDividindo(sumario, altura);
}

// Runs depoisPaginar with the count, then rewrites only the pages that hold waiting steps. Other
// steps keep their order, and each waiting step becomes the lines that escreve produces with the
// page's number, the total or the filled-in text.
void Paginador::numeraPaginas() {
    relatorio_.executaDepoisPaginar(documento_.quantidadePaginas());
    const QString total = QString::number(documento_.quantidadePaginas());
    std::vector<OperacaoDesenho> numeradas;
    for (size_t indice = 0; indice < documento_.paginas.size(); ++indice) {
        std::vector<OperacaoDesenho>& operacoes = documento_.paginas[indice].operacoes;
        if (std::none_of(operacoes.begin(), operacoes.end(), aguardaTotal))
            continue;
        numeradas.clear();
        numeradas.reserve(operacoes.size());
        for (OperacaoDesenho& operacao : operacoes) {
            if (!aguardaTotal(operacao)) {
                numeradas.push_back(std::move(operacao));
                continue;
            }
            const QRectF celula(operacao.x, operacao.y, operacao.largura, operacao.altura);
            if (operacao.tipo == OperacaoDesenho::Tipo::TextoNoFim) {
                escreve(operacao.elemento->texto(), operacao.fonte, celula, operacao.alinhamento,
                        operacao.elemento->quebraLinhas(), false, numeradas);
                continue;
            }
            const QString numero =
                operacao.tipo == OperacaoDesenho::Tipo::NumeroPagina ? QString::number(indice + 1) : total;
            escreve(operacao.texto + numero, operacao.fonte, celula, operacao.alinhamento, false, false,
                    numeradas);
        }
        // The old steps go into numeradas, which is cleared and reused for the next page.
        operacoes.swap(numeradas);
    }
}

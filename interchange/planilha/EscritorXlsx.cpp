/*
 * Writes the workbook with libxlsxwriter to a file in a temporary directory, then reads that file
 * back as bytes. The header row and the data rows are written first, while each column's width is
 * tracked. Then come the widths, the frozen header, the highlight rule, the drop-down lists, the
 * protection and the properties. Every library error code goes through confere into Erro, and an
 * exception raised once the workbook exists closes it before rethrowing.
 */
#include "interchange/planilha/EscritorXlsx.h"

#include "core/Erro.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace {

// Four decimals with grouped thousands, which larguraDe counts as five characters after the
// integer digits.
constexpr const char* kFormatoNumero = "#,##0.0000";
constexpr const char* kFolhaListas = "Listas";
constexpr double kLarguraMinima = 6;
constexpr double kLarguraMaxima = 60;

void confere(lxw_error erro) {
    if (erro != LXW_NO_ERROR)
        GeraErro(QStringLiteral("Não foi possível gravar a planilha XLSX: %1.")
                     .arg(QString::fromUtf8(lxw_strerror(erro))));
}

// Characters a sheet name may not hold become "-", then the name is cut to 31 characters, trimmed
// and stripped of leading apostrophes: "Lote 1/2: itens" gives "Lote 1-2- itens". A name left
// empty becomes "Planilha".
QString nomeValido(const QString& nome) {
    static const QRegularExpression proibidos(QStringLiteral(R"([\[\]:*?/\\])"));
    QString valido = QString(nome).replace(proibidos, QStringLiteral("-")).left(31).trimmed();
    while (valido.startsWith(u'\''))
        valido.remove(0, 1);
    return valido.isEmpty() ? QStringLiteral("Planilha") : valido;
}

// How wide a cell's text is, in characters, as the sheet shows it.
qsizetype larguraDe(const CelulaPlanilha& c, bool numerica) {
    if (!c.numero)
        return c.texto.size();
    if (!numerica)
        return QString::number(*c.numero, 'g', 15).size();
    // A numeric column shows the integer digits, one separator per three of them, a decimal mark
    // with four decimals, and a sign. For -1234567.8 that is 7 digits, 2 separators, 5 and 1, so
    // 15, the width of "-1,234,567.8000".
    const qsizetype inteiros = QString::number(std::abs(std::trunc(*c.numero)), 'f', 0).size();
    return inteiros + (inteiros - 1) / 3 + 5 + (*c.numero < 0 ? 1 : 0);
}

struct Formatos {
    lxw_format* cabecalho;
    lxw_format* texto[2];  // [editavel]
    lxw_format* numero[2]; // [editavel]
    lxw_format* destaque;

    explicit Formatos(lxw_workbook* pasta) {
        cabecalho = workbook_add_format(pasta);
        format_set_bold(cabecalho);
        format_set_bg_color(cabecalho, 0xD9D9D9);
        format_set_bottom(cabecalho, LXW_BORDER_THIN);
        for (int editavel = 0; editavel < 2; ++editavel) {
            texto[editavel] = workbook_add_format(pasta);
            numero[editavel] = workbook_add_format(pasta);
            format_set_num_format(numero[editavel], kFormatoNumero);
            // Only the editable formats are unlocked and tinted. Every other cell keeps the
            // default lock, so it refuses typing once the sheet is protected.
            if (editavel) {
                format_set_unlocked(texto[editavel]);
                format_set_unlocked(numero[editavel]);
                format_set_bg_color(texto[editavel], 0xFFFFE0);
                format_set_bg_color(numero[editavel], 0xFFFFE0);
            }
        }
        destaque = workbook_add_format(pasta);
        format_set_bg_color(destaque, 0xFFC7CE);
        format_set_font_color(destaque, 0x9C0006);
    }
    lxw_format* da(const ColunaXlsx& coluna) const {
        return (coluna.numerica ? numero : texto)[coluna.editavel ? 1 : 0];
    }
};

void escreveCelula(lxw_worksheet* folha, lxw_row_t linha, lxw_col_t coluna, const ColunaXlsx& definicao,
                   const CelulaPlanilha& c, lxw_format* formato) {
    if (!definicao.formula.isEmpty()) {
        // Rows are numbered from 1 in formulas, so on the first data row (index 1)
        // "=F{linha}*H{linha}" becomes "=F2*H2". The cached result is the cell's number, or 0
        // without one.
        const QByteArray formula = QString(definicao.formula)
                                       .replace(QStringLiteral("{linha}"), QString::number(linha + 1))
                                       .toUtf8();
        confere(worksheet_write_formula_num(folha, linha, coluna, formula.constData(), formato,
                                            c.numero.value_or(0)));
    } else if (c.numero) {
        confere(worksheet_write_number(folha, linha, coluna, *c.numero, formato));
    } else if (!c.texto.isEmpty()) {
        confere(worksheet_write_string(folha, linha, coluna, c.texto.toUtf8().constData(), formato));
    } else {
        // An empty cell is still written as blank so that it carries the column's format, which
        // keeps an empty editable cell unlocked and tinted.
        confere(worksheet_write_blank(folha, linha, coluna, formato));
    }
}

// The drop-down lists' values, one column each on a hidden sheet (a list typed into the
// validation itself is limited to 255 characters).
void escreveListas(lxw_workbook* pasta, lxw_worksheet* folha, const PastaParaEscrita& p) {
    lxw_worksheet* listas = nullptr;
    lxw_col_t colunaLista = 0;
    for (size_t c = 0; c < p.colunas.size(); ++c) {
        const QStringList& valores = p.colunas[c].lista;
        if (valores.isEmpty())
            continue;
        // The hidden sheet is added only for the first column that has a list, and its columns are
        // packed: list columns 2 and 5 of the data use its A and B.
        if (!listas) {
            listas = workbook_add_worksheet(pasta, kFolhaListas);
            worksheet_hide(listas);
        }
        for (qsizetype n = 0; n < valores.size(); ++n)
            confere(worksheet_write_string(listas, n, colunaLista, valores[n].toUtf8().constData(), nullptr));
        // Three values in its first column give "=Listas!$A$1:$A$3".
        const QByteArray origem = QStringLiteral("=%1!$%2$1:$%2$%3")
                                      .arg(QLatin1String(kFolhaListas), LetraColuna(colunaLista))
                                      .arg(valores.size())
                                      .toUtf8();
        lxw_data_validation validacao{};
        validacao.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
        validacao.value_formula = const_cast<char*>(origem.constData());
        validacao.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
        QByteArray tituloErro = QStringLiteral("Valor fora da lista").toUtf8();
        QByteArray mensagemErro = QStringLiteral("Escolha um dos valores da lista.").toUtf8();
        // The validation holds pointers into these byte arrays and into `origem`, so they must
        // live until the call below.
        validacao.error_title = tituloErro.data();
        validacao.error_message = mensagemErro.data();
        if (!p.linhas.empty())
            confere(worksheet_data_validation_range(folha, 1, c, p.linhas.size(), c, &validacao));
        ++colunaLista;
    }
}

} // namespace

QString LetraColuna(int coluna) {
    QString letras;
    // Bijective base 26, built from the last letter. 27 gives n = 28, letter B, then n = 1, letter
    // A, so "AB"; 0 gives "A" and 26 gives "AA".
    for (int n = coluna + 1; n > 0; n = (n - 1) / 26)
        letras.prepend(QChar(u'A' + (n - 1) % 26));
    return letras;
}

QByteArray EscreveXlsx(const PastaParaEscrita& p) {
    QTemporaryDir pastaTemporaria;
    if (!pastaTemporaria.isValid())
        GeraErro(
            QStringLiteral("Não foi possível gravar a planilha XLSX: %1").arg(pastaTemporaria.errorString()));
    // Both the file and the library's own temporary files live in this directory, which is removed
    // with it when the function returns.
    const QString caminho = pastaTemporaria.filePath(QStringLiteral("planilha.xlsx"));
    lxw_workbook_options opcoes{};
    QByteArray pastaTmp = pastaTemporaria.path().toUtf8();
    opcoes.tmpdir = pastaTmp.data();
    lxw_workbook* pasta = workbook_new_opt(caminho.toUtf8().constData(), &opcoes);
    if (!pasta)
        GeraErro(QStringLiteral("Não foi possível gravar a planilha XLSX na pasta temporária."));
    try {
        const Formatos formatos(pasta);
        lxw_worksheet* folha = workbook_add_worksheet(pasta, nomeValido(p.nomeFolha).toUtf8().constData());
        if (!folha)
            GeraErro(QStringLiteral("Não foi possível gravar a planilha XLSX: nome de folha inválido."));
        std::vector<qsizetype> larguras(p.colunas.size());
        for (size_t c = 0; c < p.colunas.size(); ++c) {
            confere(worksheet_write_string(folha, 0, c, p.colunas[c].titulo.toUtf8().constData(),
                                           formatos.cabecalho));
            larguras[c] = p.colunas[c].titulo.size();
        }
        for (size_t l = 0; l < p.linhas.size(); ++l) {
            for (size_t c = 0; c < p.colunas.size(); ++c) {
                const CelulaPlanilha& celula = p.linhas[l][c];
                escreveCelula(folha, l + 1, c, p.colunas[c], celula, formatos.da(p.colunas[c]));
                larguras[c] = std::max(larguras[c], larguraDe(celula, p.colunas[c].numerica));
            }
        }
        for (size_t c = 0; c < p.colunas.size(); ++c)
            worksheet_set_column(
                folha, c, c, std::clamp<double>(larguras[c] + 2, kLarguraMinima, kLarguraMaxima), nullptr);
        worksheet_freeze_panes(folha, 1, 0);
        if (!p.destaque.isEmpty() && !p.linhas.empty()) {
            QByteArray condicao = p.destaque.toUtf8();
            lxw_conditional_format destaque{};
            destaque.type = LXW_CONDITIONAL_TYPE_FORMULA;
            destaque.value_string = condicao.data();
            destaque.format = formatos.destaque;
            // The rule covers every data row and column. Its formula is written for the first data
            // row and shifts with each row, so "=$H2>$G2" tests $H3>$G3 on the third sheet row.
            confere(worksheet_conditional_format_range(folha, 1, 0, p.linhas.size(), p.colunas.size() - 1,
                                                       &destaque));
        }
        escreveListas(pasta, folha, p);
        lxw_protection protecao{};
        // Columns and rows can still be resized under the protection, which has no password.
        protecao.format_columns = 1;
        protecao.format_rows = 1;
        worksheet_protect(folha, nullptr, &protecao);

        QByteArray titulo = p.titulo.toUtf8();
        QByteArray palavrasChave = p.palavrasChave.toUtf8();
        lxw_doc_properties propriedades{};
        propriedades.title = titulo.data();
        propriedades.keywords = palavrasChave.data();
        confere(workbook_set_properties(pasta, &propriedades));
    } catch (...) {
        // Closed before rethrowing so that the library releases the workbook; its result is
        // ignored because an error is already on its way.
        workbook_close(pasta);
        throw;
    }
    // Closing is what writes the file, so write errors surface here, before the file is read back.
    confere(workbook_close(pasta));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        GeraErro(QStringLiteral("Não foi possível gravar a planilha XLSX: %1").arg(arquivo.errorString()));
    return arquivo.readAll();
}

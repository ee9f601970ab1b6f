/*
 * Turns the bytes of an XLSX package into its sheets' rows of cells and its keywords. LeXlsx
 * refuses a package with external links and finds the workbook through the package's
 * relationships. It reads the shared texts once, then each worksheet in the workbook's order,
 * resolving every cell's shared-text index against that one list. Cells that hold nothing are
 * dropped, and each sheet's rows come out sorted by number. An XML error or a bad reference in a
 * part raises Erro through kDanificada.
 */
#include "interchange/planilha/LeitorXlsx.h"

#include "core/Erro.h"
#include "interchange/planilha/PacoteZip.h"

#include <QBuffer>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>
#include <map>

// The workbook is read from its parts with a streaming XML reader: the relationships lead from the
// package to the workbook, from it to its sheets in their order and to the shared texts. Targets
// may be relative to the part or absolute from the package's root, as different programs write.

namespace {

const QString kDanificada = QStringLiteral("A planilha XLSX está danificada e não pode ser lida (%1).");

// The part's folder with its slash: "xl/workbook.xml" gives "xl/", and a name without a slash
// gives the empty text.
QString pastaDa(const QString& parte) {
    return parte.left(parte.lastIndexOf(u'/') + 1);
}

// A relationship's target as a part name: "/xl/a.xml" from the root, "a.xml" or "../a.xml" beside
// the part that names it.
QString resolve(const QString& parte, const QString& alvo) {
    QStringList trechos;
    // From "xl/worksheets/sheet1.xml", the target "../sharedStrings.xml" joins to
    // "xl/worksheets/../sharedStrings.xml"; dropping the segment before ".." gives
    // "xl/sharedStrings.xml".
    const QString caminho = alvo.startsWith(u'/') ? alvo.mid(1) : pastaDa(parte) + alvo;
    for (const QString& trecho : caminho.split(u'/', Qt::SkipEmptyParts)) {
        if (trecho == QLatin1String(".."))
            trechos.removeLast();
        else if (trecho != QLatin1String("."))
            trechos << trecho;
    }
    return trechos.join(u'/');
}

QString relacoesDa(const QString& parte) {
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty name gives
    // "_rels/.rels", the package's own relationships.
    return pastaDa(parte) + QStringLiteral("_rels/") + parte.mid(parte.lastIndexOf(u'/') + 1) +
           QStringLiteral(".rels");
}

void confere(const QXmlStreamReader& xml, const QString& parte) {
    if (xml.hasError())
        GeraErro(kDanificada.arg(
            QStringLiteral("%1, linha %2: %3").arg(parte).arg(xml.lineNumber()).arg(xml.errorString())));
}

// A part read through a device: the reader decodes it as it goes, rather than all of it first.
struct Parte {
    // `bytes` is declared before `dispositivo`, so the buffer is built over an array that is
    // already filled; the reader pulls from the buffer as it parses.
    explicit Parte(QByteArray conteudo) : bytes(std::move(conteudo)), dispositivo(&bytes) {
        dispositivo.open(QIODevice::ReadOnly);
        xml.setDevice(&dispositivo);
    }
    QByteArray bytes;
    QBuffer dispositivo;
    QXmlStreamReader xml;
};

struct Relacao {
    QString tipo; // the last part of its type URI: "worksheet", "sharedStrings", "officeDocument"
    QString alvo; // a part name
};

QHash<QString, Relacao> relacoes(const PacoteZip& pacote, const QString& parte) {
    QHash<QString, Relacao> porId;
    const QString nome = relacoesDa(parte);
    QXmlStreamReader xml(pacote.conteudo(nome));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // External targets are not parts of the package and are left out. A repeated Id keeps the
        // last relationship read.
        if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        const QString tipo = a.value(QLatin1String("Type")).toString();
        porId.insert(a.value(QLatin1String("Id")).toString(),
                     {tipo.mid(tipo.lastIndexOf(u'/') + 1),
                      resolve(parte, a.value(QLatin1String("Target")).toString())});
    }
    confere(xml, nome);
    return porId;
}

QString primeiraDoTipo(const QHash<QString, Relacao>& porId, QLatin1String tipo) {
    for (const Relacao& r : porId) {
        if (r.tipo == tipo)
            return r.alvo;
    }
    return {};
}

// The text of the current element's <t> descendants, phonetic runs left out.
QString textoDosTrechos(QXmlStreamReader& xml) {
    QString texto;
    const QString fim = xml.name().toString();
    // Depth of nested phonetic runs, so a <t> inside an rPh is skipped. readElementText consumes
    // each <t>'s end tag, and the loop stops at the end tag named like the element it began on,
    // such as "si" or "is".
    int foneticos = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("rPh"))
                ++foneticos;
            else if (xml.name() == QLatin1String("t") && foneticos == 0)
                texto += xml.readElementText();
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("rPh"))
                --foneticos;
            else if (xml.name() == fim)
                break;
        }
    }
    return texto;
}

[[noreturn]] void recusaTextos() {
    GeraErro(QStringLiteral("A planilha tem textos demais para uma planilha de preços (mais de %1).")
                 .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(kLimiteTextosXlsx)));
}

std::vector<QString> textosCompartilhados(const PacoteZip& pacote, const QString& parte) {
    std::vector<QString> textos;
    if (parte.isEmpty())
        return textos;
    // The part's size is checked before its content is taken, and the count before each text is
    // added, so at most kLimiteTextosXlsx texts are kept.
    if (pacote.tamanho(parte) > kLimiteParteTextosXlsx)
        recusaTextos();
    Parte p(pacote.conteudo(parte));
    QXmlStreamReader& xml = p.xml;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("si"))
            continue;
        if (textos.size() >= kLimiteTextosXlsx)
            recusaTextos();
        textos.push_back(textoDosTrechos(xml));
    }
    confere(xml, parte);
    return textos;
}

// "B12" as a column and a row, from 0; false when it is not a cell reference.
bool posicao(QStringView r, int& coluna, int& linha) {
    qsizetype i = 0;
    coluna = 0;
    // Letters are read as base 26 counted from 1: "XFD1" gives 24·676 + 6·26 + 4 = 16384, less 1,
    // which is the last column, 16383. The loop stops once the column passes 16384, so a long run
    // of letters cannot overflow.
    for (; i < r.size() && r[i].isLetter() && coluna <= 16384; ++i)
        coluna = coluna * 26 + (r[i].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    linha = r.mid(i).toInt(&ok);
    --coluna;
    --linha;
    // Both parts are required and must fall within 16384 columns and 1048576 rows, so "12" or "B"
    // alone is refused.
    return ok && i > 0 && coluna >= 0 && coluna < 16384 && linha >= 0 && linha < 1048576;
}

// One <c> element, the reader on its start.
CelulaPlanilha celula(QXmlStreamReader& xml, const std::vector<QString>& textos) {
    const QString tipo = xml.attributes().value(QLatin1String("t")).toString();
    bool formula = false;
    std::optional<QString> valor;
    QString emLinha;
    // Reads the cell's children up to its end: <v> is the value, <f> only marks a formula, <is> is
    // an inline text, and anything else is skipped.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("v")) {
            valor = xml.readElementText();
        } else if (xml.name() == QLatin1String("f")) {
            formula = true;
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("is")) {
            emLinha = textoDosTrechos(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (tipo == QLatin1String("inlineStr"))
        return CelulaPlanilha::deTexto(emLinha);
    // openpyxl saves a formula with an empty value, not calculated.
    if (!valor || valor->isEmpty()) {
        // The formula mark keeps vazia() false, so a formula saved without its value is not
        // dropped as an empty cell.
        CelulaPlanilha vazia;
        vazia.formulaSemValor = formula;
        return vazia;
    }
    if (tipo == QLatin1String("s")) {
        bool ok = false;
        const qsizetype indice = valor->toLongLong(&ok);
        if (!ok || indice < 0 || static_cast<size_t>(indice) >= textos.size())
            GeraErro(kDanificada.arg(QStringLiteral("texto compartilhado %1 inexistente").arg(*valor)));
        return CelulaPlanilha::deTexto(textos[indice]);
    }
    // Booleans come out as the numbers 0 and 1, and a value that does not parse as a number falls
    // through to text.
    if (tipo.isEmpty() || tipo == QLatin1String("n") || tipo == QLatin1String("b")) {
        bool ok = false;
        const double numero = valor->toDouble(&ok);
        if (ok)
            return CelulaPlanilha::deNumero(numero);
    }
    return CelulaPlanilha::deTexto(*valor); // "str", "e", "d"
}

FolhaPlanilha folha(const PacoteZip& pacote, const QString& nome, const QString& parte,
                    const std::vector<QString>& textos) {
    // A map keeps the rows sorted by number whatever order the file lists them in; a row whose
    // cells are all empty never enters it.
    std::map<int, std::vector<CelulaPlanilha>> linhas;
    Parte p(pacote.conteudo(parte));
    QXmlStreamReader& xml = p.xml;
    int linha = -1, coluna = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            // A row without a usable r follows the one before it, so the first such row is 0.
            linha = ok ? r - 1 : linha + 1;
            coluna = -1;
        } else if (xml.name() == QLatin1String("c")) {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            // A cell without r takes the next column of the current row; a cell with r can move
            // the row as well.
            int l = linha, c = coluna + 1;
            if (!r.isEmpty() && !posicao(r, c, l))
                GeraErro(kDanificada.arg(QStringLiteral("referência de célula inválida: %1").arg(r)));
            linha = l;
            coluna = c;
            if (linha < 0)
                GeraErro(kDanificada.arg(QStringLiteral("célula fora de uma linha")));
            CelulaPlanilha lida = celula(xml, textos);
            if (lida.vazia())
                continue;
            std::vector<CelulaPlanilha>& celulas = linhas[linha];
            // The row grows to the cell's column and the gaps stay empty: cells in B and D give
            // four cells, with A and C empty.
            if (static_cast<size_t>(coluna) >= celulas.size())
                celulas.resize(coluna + 1);
            celulas[coluna] = std::move(lida);
        }
    }
    confere(xml, parte);
    FolhaPlanilha f{nome, {}};
    for (auto& [numero, celulas] : linhas)
        f.linhas.push_back({numero + 1, std::move(celulas)});
    return f;
}

// The keywords of the core document properties.
QString palavrasChave(const QByteArray& propriedades) {
    QXmlStreamReader xml(propriedades);
    while (!xml.atEnd()) {
        // Takes the first keywords element wherever it stands. If the part fails to parse before a
        // keywords element, the empty text is returned.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("keywords"))
            return xml.readElementText().trimmed();
    }
    return {};
}

} // namespace

PastaXlsx LeXlsx(const QByteArray& conteudo) {
    const PacoteZip pacote(conteudo);
    // A workbook that links to others would have its values come from files the user never sent.
    for (const QString& nome : pacote.nomes()) {
        if (nome.startsWith(QLatin1String("xl/externalLinks/")))
            GeraErro(
                QStringLiteral("A planilha tem vínculos com outras pastas de trabalho: quebre os vínculos "
                               "(deixando só os valores) e salve-a de novo para importar."));
    }
    const QHash<QString, Relacao> doPacote = relacoes(pacote, QString());
    const QString pastaDeTrabalho = primeiraDoTipo(doPacote, QLatin1String("officeDocument"));
    // The named workbook must also exist in the package, or there is nothing to read.
    if (pastaDeTrabalho.isEmpty() || !pacote.nomes().contains(pastaDeTrabalho))
        GeraErro(QStringLiteral("O arquivo não é uma planilha XLSX: não tem pasta de trabalho."));
    const QHash<QString, Relacao> daPasta = relacoes(pacote, pastaDeTrabalho);
    const std::vector<QString> textos =
        textosCompartilhados(pacote, primeiraDoTipo(daPasta, QLatin1String("sharedStrings")));

    PastaXlsx pasta;
    QXmlStreamReader xml(pacote.conteudo(pastaDeTrabalho));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("sheet"))
            continue;
        QString id;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            // The id attribute is matched by its local name, whatever prefix its namespace has in
            // the file.
            if (a.name() == QLatin1String("id"))
                id = a.value().toString();
        }
        // An unknown id gives an empty Relacao, which is skipped like any target whose type is not
        // worksheet.
        const Relacao r = daPasta.value(id);
        if (r.tipo == QLatin1String("worksheet"))
            pasta.folhas.push_back(
                folha(pacote, xml.attributes().value(QLatin1String("name")).toString(), r.alvo, textos));
    }
    confere(xml, pastaDeTrabalho);
    pasta.palavrasChave = palavrasChave(pacote.conteudo(QStringLiteral("docProps/core.xml")));
    return pasta;
}

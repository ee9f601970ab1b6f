/*
 * Keeps the LICITACAO header columns and their reader in step. ColunasCabecalho writes the select
 * list, and LeCabecalho reads the same positions, 0 to 19, from a ComandoSql row. A caller selects
 * ColunasCabecalho first and any further columns from index kNumeroColunasCabecalho on. Any change
 * to the list needs the same change, in the same order, to LeCabecalho's indexes.
 */
#include "data/LeituraCabecalho.h"

#include "data/ComandoSql.h"

#include <QStringList>

QString ColunasCabecalho(const QString& tabela) {
    static const QStringList colunas{"ANO",
                                     "PROCESSO",
                                     "COD_MUNICIPIO",
                                     "RED_GESTORA",
                                     "CPF_CNPJ",
                                     "NUM_LIC",
                                     "DES_GESTORA",
                                     "MODALIDADE",
                                     "TIPO_JULGAMENTO",
                                     "TIPO_LIC",
                                     "OBJETO_LIC",
                                     "DATA_GERACAO",
                                     "VERSAO_GERACAO",
                                     "EXPORTADO",
                                     "LIC_S_DIFER",
                                     "LIC_MAIOR_DESCONTO",
                                     "LIC_TP_OBJ",
                                     "READEQUA_EXPORTADA",
                                     "ENVIAR_VLRREF",
                                     "DATA_PRECO"};
    // This checks only the constant; the list itself has to be kept at twenty names by hand.
    static_assert(kNumeroColunasCabecalho == 20);
    QStringList prefixadas;
    for (const QString& coluna : colunas)
        prefixadas << tabela + u'.' + coluna;
    return prefixadas.join(QStringLiteral(", "));
}

CabecalhoProposta LeCabecalho(const ComandoSql& c) {
    CabecalhoProposta h;
    // The first five columns form the proposal key: ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA and
    // CPF_CNPJ, with the integers cast to int.
    h.chave = {int(c.inteiro(0)), c.texto(1), c.texto(2), int(c.inteiro(3)), c.texto(4)};
    h.numLic = c.texto(5);
    h.desGestora = c.texto(6);
    h.modalidade = c.texto(7);
    h.tipoJulgamento = c.texto(8);
    h.tipoLic = c.texto(9);
    h.objetoLic = c.texto(10);
    // Only the first ten characters, "yyyy-MM-dd", are parsed, so a stored time part is dropped;
    // text that does not parse gives an invalid QDate.
    h.dataGeracao = QDate::fromString(c.texto(11).left(10), Qt::ISODate);
    // The nullable small integers are read as optionals, so a NULL stays apart from 0.
    h.versaoGeracao = c.inteiroOpcional(12);
    h.exportado = c.texto(13);
    h.licSDifer = c.inteiroOpcional(14);
    h.licMaiorDesconto = c.inteiroOpcional(15);
    h.licTpObj = c.inteiroOpcional(16);
    h.readequaExportada = c.inteiroOpcional(17);
    h.enviarVlrRef = c.inteiroOpcional(18);
    h.dataPreco = c.texto(19);
    return h;
}

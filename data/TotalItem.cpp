#include "data/TotalItem.h"

#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/ErroSql.h"

#include <QVariant>

QSqlQuery PreparaConsultaQuantidades() {
    QSqlQuery q(BancoOfertix());
    if (!q.prepare(kConsultaQuantidades))
        GeraErro(TextoErroSql(q.lastError()));
    return q;
}

Dinheiro TotalItem(const QList<Dinheiro>& quantidades, Dinheiro precoUnitario) {
    Dinheiro total;
    for (Dinheiro quantidade : quantidades)
        total += ProdutoArredondado(quantidade, precoUnitario);
    return total;
}

Dinheiro TotalItem(QSqlQuery& consulta, int seq, qint64 codProduto, int ano, const QString& processo,
                   const QString& codMunicipio, int redGestora, const QString& cpfCnpj,
                   Dinheiro precoUnitario) {
    consulta.finish();
    consulta.bindValue(":SEQ", seq);
    consulta.bindValue(":COD_PRODUTO", codProduto);
    consulta.bindValue(":ANO", ano);
    consulta.bindValue(":PROCESSO", processo);
    consulta.bindValue(":MUNICIPIO", codMunicipio);
    consulta.bindValue(":CODENTIDADE", redGestora);
    consulta.bindValue(":DOCUMENTO", cpfCnpj);
    if (!consulta.exec())
        GeraErro(TextoErroSql(consulta.lastError()));
    QList<Dinheiro> quantidades;
    while (consulta.next())
        quantidades << Dinheiro::deDouble(consulta.value(0).toDouble());
    consulta.finish();
    return TotalItem(quantidades, precoUnitario);
}

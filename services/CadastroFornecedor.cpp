#include "services/CadastroFornecedor.h"

#include "core/DocumentoFiscal.h"
#include "core/Erro.h"
#include "core/OperacoesTexto.h"
#include "core/Prompter.h"
#include "data/ErroSql.h"
#include "data/Transacao.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

const QString kColunas = QStringLiteral(
    "CPF_CNPJ, NOME, NOMEFANSTASIA, ENDERECO, COMPLEMENTO, BAIRRO, CEP, CIDADE, RG_IE, FONE, EMAIL, "
    "TIPO, OBS, SITE, TIPO_FORNECEDOR, TIMBRE_SUPERIOR, TIMBRE_INFERIOR, IMP_ASSINATURA");

QVariant textoOuNulo(const QString& s) {
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : s;
}

void ligaCampos(QSqlQuery& q, const Fornecedor& f) {
    q.bindValue(":CPF_CNPJ", f.cpfCnpj);
    q.bindValue(":NOME", f.nome);
    q.bindValue(":NOMEFANSTASIA", textoOuNulo(f.nomeFantasia));
    q.bindValue(":ENDERECO", textoOuNulo(f.endereco));
    q.bindValue(":COMPLEMENTO", textoOuNulo(f.complemento));
    q.bindValue(":BAIRRO", textoOuNulo(f.bairro));
    q.bindValue(":CEP", textoOuNulo(f.cep));
    q.bindValue(":CIDADE", textoOuNulo(f.cidade));
    q.bindValue(":RG_IE", textoOuNulo(f.rgIe));
    q.bindValue(":FONE", textoOuNulo(f.fone));
    q.bindValue(":EMAIL", textoOuNulo(f.email));
    q.bindValue(":TIPO", f.tipo == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(f.tipo));
    q.bindValue(":OBS", textoOuNulo(f.obs));
    q.bindValue(":SITE", textoOuNulo(f.site));
    q.bindValue(":TIPO_FORNECEDOR", textoOuNulo(f.tipoFornecedor));
    q.bindValue(":TIMBRE_SUPERIOR", f.timbreSuperior);
    q.bindValue(":TIMBRE_INFERIOR", f.timbreInferior);
    q.bindValue(":IMP_ASSINATURA", f.impAssinatura);
}

} // namespace

CadastroFornecedor::CadastroFornecedor(QSqlDatabase db) : db_(std::move(db)) {}

bool CadastroFornecedor::documentoValido(const Fornecedor& f) {
    return f.pessoaFisica() ? CpfValido(f.cpfCnpj) : CnpjValido(f.cpfCnpj);
}

std::optional<RecusaFornecedor>
CadastroFornecedor::verificaGravacao(const Fornecedor& f,
                                     const std::optional<QString>& documentoAntigo) const {
    if (documentoAntigo && *documentoAntigo != f.cpfCnpj && existe("LICITACAO", *documentoAntigo))
        return RecusaFornecedor{true, "Não é possível alterar o número do documento.",
                                CampoFornecedor::Nenhum};
    if (!f.cpfCnpj.trimmed().isEmpty() && !documentoValido(f))
        return RecusaFornecedor{false, "O documento informado é inválido!", CampoFornecedor::Nenhum};
    if (f.timbreInferior < 0 || f.timbreSuperior < 0)
        return RecusaFornecedor{false, "O valor digitado é inválido!", CampoFornecedor::TimbreSuperior};
    if (f.timbreSuperior + f.timbreInferior > kTimbresMaximo)
        return RecusaFornecedor{false,
                                QStringLiteral("As margens do papel timbrado (superior + inferior) não "
                                               "podem passar de %1 mm.")
                                    .arg(kTimbresMaximo),
                                CampoFornecedor::TimbreSuperior};
    if (!f.pessoaFisica() && f.cpfCnpj.size() < 14)
        return RecusaFornecedor{false, "CNPJ Inválido!", CampoFornecedor::Documento};
    if (f.pessoaFisica() && f.cpfCnpj.size() <= 10)
        return RecusaFornecedor{false, "CPF Inválido!", CampoFornecedor::Documento};
    if (!documentoAntigo && existe("FORNECEDOR", f.cpfCnpj))
        return RecusaFornecedor{true, "Este número de documento já esta cadastrado.",
                                CampoFornecedor::Documento};
    if (f.tipo == 0)
        return RecusaFornecedor{false, "Selecione a Natureza!", CampoFornecedor::Natureza};
    if (f.nome.trimmed().isEmpty())
        return RecusaFornecedor{false, "Preencha o nome.", CampoFornecedor::Nome};
    static const QRegularExpression cep(QStringLiteral("^\\d{5}-\\d{0,3}$"));
    static const QRegularExpression fone(QStringLiteral("^\\(\\d{0,2}\\)\\d{4}-\\d{4}$"));
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    if (!f.cep.isEmpty() && !cep.match(f.cep).hasMatch())
        return RecusaFornecedor{false, "CEP inválido: use o formato 88000-000.", CampoFornecedor::Cep};
    if (!f.fone.isEmpty() && !fone.match(f.fone).hasMatch())
        return RecusaFornecedor{false, "Telefone inválido: use o formato (48)3333-4444.",
                                CampoFornecedor::Fone};
    if (!f.email.trimmed().isEmpty() && !email.match(f.email.trimmed()).hasMatch())
        return RecusaFornecedor{false, "E-mail inválido.", CampoFornecedor::Email};
    return std::nullopt;
}

std::optional<RecusaFornecedor> CadastroFornecedor::grava(const Fornecedor& f,
                                                          const std::optional<QString>& documentoAntigo) {
    if (auto recusa = verificaGravacao(f, documentoAntigo))
        return recusa;
    QSqlQuery q(db_);
    if (documentoAntigo) {
        QString sets = kColunas;
        sets.replace(QRegularExpression("(\\w+)"), "\\1 = :\\1");
        q.prepare("UPDATE FORNECEDOR SET " + sets + " WHERE CPF_CNPJ = :OLD_CPF_CNPJ");
        q.bindValue(":OLD_CPF_CNPJ", *documentoAntigo);
    } else {
        QString valores = kColunas;
        valores.replace(QRegularExpression("(\\w+)"), ":\\1");
        q.prepare("INSERT INTO FORNECEDOR (" + kColunas + ") VALUES (" + valores + ")");
    }
    ligaCampos(q, f);
    ExecutaOuFalha(q);
    return std::nullopt;
}

std::optional<RecusaFornecedor> CadastroFornecedor::exclui(const QString& documento, Prompter& prompter) {
    if (!prompter.askYesNo(Pergunta::ExcluirFornecedor,
                           "As propostas referentes a esta empresa também serão excluídas. Deseja realmente "
                           "excluir ?"))
        throw OperacaoAbortada();
    Transacao transacao(db_);
    // Every table of the supplier's proposals goes with it: rows left behind would collide with a
    // later import of the same process for a supplier registered again under the same document.
    for (const char* tabela : {"LIC_PRODUTO", "LOTE", "LICITACAO", "LIC_PRODUTO_QTDE", "PRODUTO_MARCA",
                               "READEQUA_PROD_LOTE", "FORNECEDOR"}) {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE CPF_CNPJ = :DOCUMENTO").arg(tabela));
        q.bindValue(":DOCUMENTO", documento);
        ExecutaOuFalha(q);
    }
    transacao.confirma();
    return std::nullopt;
}

QList<Fornecedor> CadastroFornecedor::lista() const {
    QSqlQuery q(db_);
    q.prepare("SELECT * FROM FORNECEDOR ORDER BY CPF_CNPJ");
    ExecutaOuFalha(q);
    QList<Fornecedor> todos;
    while (q.next())
        todos << LeFornecedor(q);
    return todos;
}

QStringList CadastroFornecedor::nomes() const {
    QSqlQuery q(db_);
    q.prepare("SELECT * FROM FORNECEDOR");
    ExecutaOuFalha(q);
    QStringList todos;
    while (q.next())
        todos << q.value("NOME").toString();
    return todos;
}

QString CadastroFornecedor::nomeIndicado(const QString& texto) const {
    const QStringList todos = nomes();
    if (todos.contains(texto))
        return texto;
    QStringList parecidos;
    for (const QString& nome : todos)
        if (MesmoTexto(nome, texto))
            parecidos << nome;
    return parecidos.size() == 1 ? parecidos.front() : texto;
}

std::optional<Fornecedor> CadastroFornecedor::busca(const QString& documento) const {
    QSqlQuery q(db_);
    q.prepare("SELECT * FROM FORNECEDOR WHERE CPF_CNPJ = :DOCUMENTO");
    q.bindValue(":DOCUMENTO", documento);
    ExecutaOuFalha(q);
    if (!q.next())
        return std::nullopt;
    return LeFornecedor(q);
}

bool CadastroFornecedor::existe(const QString& tabela, const QString& documento) const {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE CPF_CNPJ = :DOCUMENTO LIMIT 1").arg(tabela));
    q.bindValue(":DOCUMENTO", documento);
    ExecutaOuFalha(q);
    return q.next();
}

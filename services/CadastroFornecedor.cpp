/*
 * Applies the supplier register's rules over a database connection and leaves reads and writes to
 * the data-layer functions. grava runs verificaGravacao, which returns the first refusal in a
 * fixed order, and writes only when none is found: an update under the old document when editing,
 * an insert otherwise. exclui asks the prompter first and throws OperacaoAbortada on No.
 * nomeIndicado matches a typed name against the stored names.
 */
#include "services/CadastroFornecedor.h"

#include "core/DocumentoFiscal.h"
#include "core/Erro.h"
#include "core/OperacoesTexto.h"
#include "core/Prompter.h"
#include "data/fornecedores/Fornecedores.h"

#include <QRegularExpression>

CadastroFornecedor::CadastroFornecedor(QSqlDatabase db) : db_(std::move(db)) {}

bool CadastroFornecedor::documentoValido(const Fornecedor& f) {
    return f.pessoaFisica() ? CpfValido(f.cpfCnpj) : CnpjValido(f.cpfCnpj);
}

std::optional<RecusaFornecedor>
CadastroFornecedor::verificaGravacao(const Fornecedor& f,
                                     const std::optional<QString>& documentoAntigo) const {
    // Checked first: once proposals exist under the stored document, any change to it is refused
    // whatever the other fields hold; keeping the same document passes.
    if (documentoAntigo && *documentoAntigo != f.cpfCnpj && FornecedorTemPropostas(db_, *documentoAntigo))
        return RecusaFornecedor{true, "Não é possível alterar o número do documento.",
                                CampoFornecedor::Nenhum};
    // A blank document skips the check-digit test here but is still refused by the length checks
    // below.
    if (!f.cpfCnpj.trimmed().isEmpty() && !documentoValido(f))
        return RecusaFornecedor{false, "O documento informado é inválido!", CampoFornecedor::Nenhum};
    // Negative margins are refused before their sum is checked, so top -10 and bottom 200 get
    // "invalid value", not the 150 mm message.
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
    // Only on insert: when editing, a document that keeps its stored value is not counted as a
    // duplicate.
    if (!documentoAntigo && FornecedorCadastrado(db_, f.cpfCnpj))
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
    // The e-mail is trimmed before matching, while the CEP and telephone are matched as typed.
    if (!f.email.trimmed().isEmpty() && !email.match(f.email.trimmed()).hasMatch())
        return RecusaFornecedor{false, "E-mail inválido.", CampoFornecedor::Email};
    return std::nullopt;
}

std::optional<RecusaFornecedor> CadastroFornecedor::grava(const Fornecedor& f,
                                                          const std::optional<QString>& documentoAntigo) {
    if (auto recusa = verificaGravacao(f, documentoAntigo))
        return recusa;
    // When editing, the record is found by its old document, which lets the document change when
    // no proposals hold it.
    if (documentoAntigo)
        AtualizaFornecedor(db_, f, *documentoAntigo);
    else
        InsereFornecedor(db_, f);
    return std::nullopt;
}

std::optional<RecusaFornecedor> CadastroFornecedor::exclui(const QString& documento, Prompter& prompter) {
    // Answering No throws rather than returning a refusal, so nothing is deleted and the caller
    // stops silently.
    if (!prompter.askYesNo(Pergunta::ExcluirFornecedor,
                           "As propostas referentes a esta empresa também serão excluídas. Deseja realmente "
                           "excluir ?"))
        throw OperacaoAbortada();
    ExcluiFornecedor(db_, documento);
    return std::nullopt;
}

QList<Fornecedor> CadastroFornecedor::lista() const {
    return ListaFornecedores(db_);
}

QStringList CadastroFornecedor::nomes() const {
    return NomesFornecedores(db_);
}

QString CadastroFornecedor::nomeIndicado(const QString& texto) const {
    const QStringList todos = nomes();
    // An exact match wins even when other names would also match loosely; otherwise only a single
    // loose match is used.
    if (todos.contains(texto))
        return texto;
    QStringList parecidos;
    for (const QString& nome : todos)
        if (MesmoTexto(nome, texto))
            parecidos << nome;
    return parecidos.size() == 1 ? parecidos.front() : texto;
}

std::optional<Fornecedor> CadastroFornecedor::busca(const QString& documento) const {
    return BuscaFornecedor(db_, documento);
}

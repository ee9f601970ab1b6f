#pragma once

#include <QString>

// One row of FORNECEDOR, as the register edits it and as a proposal file carries it. Texts are
// kept as typed; the document holds only its digits (or the letters of an alphanumeric CNPJ).
struct Fornecedor {
    QString cpfCnpj;
    QString nome;
    QString nomeFantasia;
    QString endereco;
    QString complemento;
    QString bairro;
    QString cep;
    QString cidade;
    QString rgIe;
    QString fone;
    QString email;
    int tipo = 2; // 1 = "Física", 2 = "Jurídica"; 0 = not chosen
    QString obs;
    QString site;
    QString tipoFornecedor; // "Outros", "ME" or "EPP"
    int timbreSuperior = 0;
    int timbreInferior = 0;
    bool impAssinatura = false;

    bool pessoaFisica() const { return tipo == 1; }
    bool operator==(const Fornecedor&) const = default;
};

// Natureza codes of FORNECEDOR.TIPO.
constexpr int kPessoaFisica = 1;
constexpr int kPessoaJuridica = 2;

#pragma once

#include "core/Erro.h"

// Why a reader refused a file whole, before taking any of its values.
enum class MotivoRecusa {
    NaoReconhecido,     // not one of the program's interchange files
    OutroTipo,          // one of them, of another kind than the operation reads
    VersaoIncompativel, // written for a version this one cannot read
};

// A file refused whole. The readers show nothing: the operation that called them shows the text
// (a warning for the version, an error for the others) and stops silently. A value a reader cannot
// take raises a plain Erro instead, which the operations report as their failure.
class ArquivoRecusado : public Erro {
public:
    ArquivoRecusado(MotivoRecusa motivo, const QString& texto) : Erro(texto), motivo_(motivo) {}

    MotivoRecusa motivo() const { return motivo_; }
    bool aviso() const { return motivo_ == MotivoRecusa::VersaoIncompativel; }

private:
    MotivoRecusa motivo_;
};

#pragma once

#include <QString>

// The system's reason for a failed file operation (an errno value), in Portuguese, ending with a
// full stop: "Não há espaço livre no disco." for ENOSPC. Unknown codes keep the system's own text.
QString MotivoSistema(int codigo);

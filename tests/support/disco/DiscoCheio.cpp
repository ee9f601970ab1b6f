// Preloaded (LD_PRELOAD) into a program under test, makes the files it writes inside one folder
// behave as on a disk with a few bytes free, without privileges or a real full disk:
//   OFERTIX_DISCO_CHEIO_PASTA  the folder (its files and the temporary files beside them);
//   OFERTIX_DISCO_CHEIO_BYTES  the bytes free there; a negative -k lets each write through but its
//                              last k bytes, which is "the file's size - k" for a writer that
//                              writes the file in one call.
// Past the free bytes a write writes what still fits and the next one fails with ENOSPC, as the
// kernel does on a full file system.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

bool naPastaCheia(int descritor) {
    static const char* const pasta = std::getenv("OFERTIX_DISCO_CHEIO_PASTA");
    if (!pasta || !*pasta)
        return false;
    char caminho[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descritor);
    const ssize_t tamanho = ::readlink(link.c_str(), caminho, sizeof caminho - 1);
    if (tamanho <= 0)
        return false;
    caminho[tamanho] = '\0';
    const size_t prefixo = std::strlen(pasta);
    return std::strncmp(caminho, pasta, prefixo) == 0 && caminho[prefixo] == '/';
}

long long bytesLivres() {
    const char* texto = std::getenv("OFERTIX_DISCO_CHEIO_BYTES");
    return texto ? std::atoll(texto) : 0;
}

} // namespace

extern "C" ssize_t write(int descritor, const void* dados, size_t quantidade) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (!naPastaCheia(descritor))
        return real(descritor, dados, quantidade);

    static long long restam = bytesLivres();
    static bool cheio = false;
    size_t cabe = quantidade;
    if (restam < 0)
        cabe = quantidade > static_cast<size_t>(-restam) ? quantidade - static_cast<size_t>(-restam) : 0;
    else if (static_cast<unsigned long long>(restam) < quantidade)
        cabe = static_cast<size_t>(restam);
    if (cheio || cabe == 0) {
        cheio = true;
        errno = ENOSPC;
        return -1;
    }
    const ssize_t escritos = real(descritor, dados, cabe);
    if (escritos > 0 && restam >= 0)
        restam -= escritos;
    if (cabe < quantidade)
        cheio = true;
    return escritos;
}

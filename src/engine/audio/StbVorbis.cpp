// The Ogg Vorbis decoder's implementation, compiled once here; OggVorbisFile.cpp sees only
// its declarations. Memory input only: the game reads whole files itself, and gives the
// decoder an arena of its own to allocate from.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb/stb_vorbis.h>

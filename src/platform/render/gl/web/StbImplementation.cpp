// The browser build has no libstb to link: the PNG reader and writer are compiled here
// from the same headers the desktop's library was built from.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#pragma once
// The functions of browser.js, and the page's address for the app.

#include <string>

extern "C" {
double dt_text_width(const char* text, int pixelSize);
unsigned dt_text_texture(const char* text, int pixelSize, int align, int* size);
void dt_audio_start();
int dt_audio_sample_rate();
double dt_audio_queued_seconds();
void dt_audio_play(const float* interleavedStereo, int frames);
int dt_open_address(const char* address);
int dt_query_string(char* buffer, int capacity);
void dt_canvas_origin(const char* target, double* leftTop);
}

namespace backend {

/// The query of the page's address, without the '?' ("seed=3&skip-story").
std::string PageQuery();

}  // namespace backend

// SDL2 backend: window, drawing, input and sound.

// The page's side of the app: messages in place of the game, and the start signal of
// window.drilltrain (set up in hooks.js).

mergeInto(LibraryManager.library, {
  dt_show_message: function(text, isError) {
    var message = UTF8ToString(text);
    var box = document.getElementById('message');
    if (box) {
      box.textContent = message;
      box.hidden = false;
    }
    (isError ? console.error : console.log)(message);
    if (window.drilltrain) {
      window.drilltrain.failed(message);
    }
  },

  dt_game_ready: function() {
    if (window.drilltrain) {
      window.drilltrain.started();
    }
  },
});

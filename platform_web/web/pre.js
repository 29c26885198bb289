// Before the game starts: the canvas to draw on and the saved files back in place.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  OrvikCanvas.attach(document.getElementById('game'));
  OrvikSaves.load();
});

// Method fragment of MainComponent (included inside the class, public section).
// Control set-up and the custom controls' listener callbacks.

// Method fragment of MainComponent (included inside the class, public section).
// Data and display helpers: thin members over the pure functions of src/data.

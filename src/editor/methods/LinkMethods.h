// Method fragment of MainComponent (included inside the class, public section).
// The instrument link: senders, receiver and connection.
